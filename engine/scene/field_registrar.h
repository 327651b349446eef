#pragma once

#include "engine/scene/component_type.h"
#include "engine/scene/field_value.h"

#include <string>

namespace engine {

// Handed to a component class's `static void describe(FieldRegistrar<C>&)`,
// which lists the members scene data may set:
//     r.field("mSpeed", &Spinner::mSpeed);
template <class C>
class FieldRegistrar {
public:
    explicit FieldRegistrar(ComponentType& type) : mType(type) {}

    template <class T>
    FieldRegistrar& field(std::string name, T C::*member) {
        mType.fields.push_back(
            {std::move(name),
             [member](Component& target, DataValue value, FieldContext& context, std::string& error) {
                 // Parse into a scratch value so a refused field leaves the member alone.
                 T parsed{};
                 if (!readValue(value, parsed, context, error)) return false;
                 static_cast<C&>(target).*member = std::move(parsed);
                 return true;
             },
             [member](const Component& source, Component& copy, const ObjectRemap& remap) {
                 copyValue(static_cast<const C&>(source).*member, static_cast<C&>(copy).*member, remap);
             }});
        return *this;
    }

private:
    ComponentType& mType;
};

}  // namespace engine
