/*
 * Turns one scene-data value into a typed C++ value, and copies such values from a component to
 * its clone. readValue picks its branch from T at compile time, recurses for arrays, and asks the
 * FieldContext about anything named by text. A refusal returns false with the reason in error. The
 * output may be partly written by then, so callers that must keep the old value parse into a
 * scratch one, as FieldRegistrar does.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/keyed_curve.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/asset_resolvers.h"
#include "engine/scene/data_tree.h"
#include "engine/scene/field_context.h"
#include "engine/scene/object_remap.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Template;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};

// Zero means not a vector type, which is what sends readValue on to its later branches.
template <class V>
constexpr int cLanes = 0;
template <>
inline constexpr int cLanes<Vector2> = 2;
template <>
inline constexpr int cLanes<Vector3> = 3;
template <>
inline constexpr int cLanes<Vector4> = 4;

// Returns false so that a refusal can be reported and returned in one statement.
inline bool fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

inline bool readFloat(DataValue j, float& out, std::string& error) {
    if (!j.isNumber()) return fail(error, "expected a number");
    const double value = j.asNumber();
    // Tested as a double, before narrowing, because converting an out-of-range double to float is
    // undefined: 1e39 is refused here.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) {
        return fail(error, "number out of float range");
    }
    out = float(value);
    return true;
}

bool readCurve(DataValue j, KeyedCurve& out, std::string& error);
bool readReference(DataValue j, std::string_view prefix, std::string& target, std::string& error);

}  // namespace detail

// One field value from scene data into a C++ value. Kinds: bool, int, float,
// string, enum (member name), Vector2/3/4 ([x, y, ...]), Color ("#RRGGBB"),
// KeyedCurve ([{time, value, inTangent, outTangent}]), arrays of any kind,
// Ref<SceneObject> or Ref<SomeComponent> ("object:Path"), const Template*
// ("template:NAME"), and anything else through the asset resolvers
// ("sprite:NAME", ...).
template <class T>
bool readValue(DataValue j, T& out, FieldContext& context, std::string& error) {
    using detail::fail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.isBool()) return fail(error, "expected true or false");
        out = j.asBool();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!j.isInteger()) return fail(error, "expected a whole number");
        // Unsigned is ruled out first: such a value lies beyond int64, and asInteger() would read
        // it as something else. With a 32-bit int, 3000000000 is stored as Integer and fails the
        // upper bound.
        if (j.isUnsigned() || j.asInteger() < std::numeric_limits<int>::min() ||
            j.asInteger() > std::numeric_limits<int>::max()) {
            return fail(error, "whole number out of int range");
        }
        out = int(j.asInteger());
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::readFloat(j, out, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.isString()) return fail(error, "expected a string");
        out = j.asString();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.isString()) return fail(error, "expected a member name");
        const auto value = enumFromName<T>(j.asString());
        if (!value) return fail(error, "no member named '" + std::string(j.asString()) + "'");
        out = *value;
    } else if constexpr (detail::cLanes<T> > 0) {
        constexpr int lanes = detail::cLanes<T>;
        if (!j.isArray() || j.size() != std::size_t(lanes)) {
            return fail(error, "expected an array of " + std::to_string(lanes) + " numbers");
        }
        int i = 0;
        for (DataValue lane : j.elements()) {
            // Lanes go straight into out, so a bad third number leaves the first two already
            // changed.
            if (!detail::readFloat(lane, out[i++], error)) return false;
        }
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!j.isString()) return fail(error, "expected a colour \"#RRGGBB\"");
        const auto colour = Color::parse(j.asString());
        if (!colour) return fail(error, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *colour;
    } else if constexpr (std::is_same_v<T, KeyedCurve>) {
        return detail::readCurve(j, out, error);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.isArray()) return fail(error, "expected an array");
        // Sized up front so each element is parsed in place; out is replaced only after all of
        // them succeed.
        T values(j.size());
        std::size_t i = 0;
        for (DataValue element : j.elements()) {
            if (!readValue(element, values[i], context, error)) {
                // Each nesting level puts its index in front, so a bad item 2 inside item 1 reads
                // "[1]: [2]: expected a number".
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            ++i;
        }
        out = std::move(values);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        std::string path;
        if (!detail::readReference(j, "object:", path, error)) return false;
        SceneObject* object = nullptr;
        // Success can still leave object null, when the file is only being checked; the branches
        // below must allow for that.
        if (!context.findObject(path, object)) return fail(error, "no object at '" + path + "'");
        if constexpr (std::is_same_v<Target, SceneObject>) {
            out = Ref<SceneObject>(object);
        } else {
            // Returns with out untouched, so a missing component is reported only when the file is
            // applied.
            if (!object) return true;  // only checking: the tree has no components yet
            Target* component = object->getComponent<Target>();
            if (!component) return fail(error, "object '" + path + "' has no such component");
            out = Ref<Target>(component);
        }
    } else if constexpr (std::is_same_v<T, const Template*>) {
        std::string name;
        if (!detail::readReference(j, "template:", name, error)) return false;
        // findTemplate fills in error itself, so the failure below adds no text.
        const Template* found = context.findTemplate(name, error);
        if (!found) return false;
        out = found;
    } else {
        // Every type not matched above ends here. Only the value being a string is checked; the
        // kind and name are the resolver's to judge.
        if (!j.isString()) return fail(error, "expected an asset reference \"kind:NAME\"");
        return context.assets().resolve(j.asString(), out, error);
    }
    return true;
}

// Copies a field from a live component to its clone; references into the
// cloned tree move to the copy.
template <class T>
void copyValue(const T& source, T& copy, const ObjectRemap& remap) {
    if constexpr (detail::IsVector<T>::value) {
        copy.resize(source.size());
        // Goes element by element so that references inside arrays are remapped too; assigning the
        // whole vector would leave the clone pointing into the source's tree.
        for (std::size_t i = 0; i < source.size(); ++i) copyValue(source[i], copy[i], remap);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, SceneObject>) {
            copy = Ref<SceneObject>(remap.map(source.get()));
        } else {
            // The remap works on Component pointers, so the result is cast back to Target; a null
            // result gives a null reference.
            copy = Ref<Target>(dynamic_cast<Target*>(remap.map(static_cast<Component*>(source.get()))));
        }
    } else {
        // Pointers such as const Template* are copied as they are, so source and clone share what
        // they point to.
        copy = source;
    }
}

}  // namespace engine
