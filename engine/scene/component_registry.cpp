/*
 * Looks up component types by name or C++ type; unknown ones give nullptr, and the registry keeps
 * ownership of the rest.
 */
#include "engine/scene/component_registry.h"

namespace engine {

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = mByType.find(type);
    return it == mByType.end() ? nullptr : it->second;
}

}  // namespace engine
