#pragma once

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_registrar_fwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// Component types by the name scene files use. Each module adds its types
// from one explicit list (registerPhysicsComponents and its peers), never from
// static initialisers, which a static library may drop.
class ComponentRegistry {
public:
    template <class C>
    void add(std::string name) {
        if (find(name)) {
            Log::warning("[ComponentRegistry] '" + name + "' registered twice; the first stays");
            return;
        }
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = std::type_index(typeid(C));
        type->create = [] { return std::make_unique<C>(); };
        if constexpr (requires(FieldRegistrar<C>& r) { C::describe(r); }) {
            FieldRegistrar<C> registrar(*type);
            C::describe(registrar);
        }
        mByType.emplace(type->type, type.get());
        mByName.emplace(std::move(name), std::move(type));
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> mByName;
    std::map<std::type_index, const ComponentType*> mByType;
};

}  // namespace engine
