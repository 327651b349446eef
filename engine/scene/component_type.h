#pragma once

#include "engine/scene/data_tree.h"
#include "engine/scene/field_context.h"
#include "engine/scene/object_remap.h"


#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// A settable field of a registered component type.
struct FieldDescriptor {
    std::string name;
    std::function<bool(Component&, DataValue, FieldContext&, std::string& error)> assign;
    std::function<void(const Component&, Component&, const ObjectRemap&)> copy;
};

// A component type that scene files can name: how to make one and which
// fields data may set.
struct ComponentType {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDescriptor> fields;

    const FieldDescriptor* field(std::string_view fieldName) const {
        for (const FieldDescriptor& f : fields) {
            if (f.name == fieldName) return &f;
        }
        return nullptr;
    }
};

}  // namespace engine
