#pragma once

#include "engine/base/math_types.h"
#include "engine/render/ranged_float.h"
#include "engine/scene/data_tree.h"
#include "engine/scene/field_context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Scene-data values that make no shape or body are refused while the file
// loads, so the error names the file and the object. The field reader finds
// these overloads by argument-dependent lookup.

// A radius or a mass: finite and above zero.
struct PositiveFloat {
    float value = 1.0f;
};

// Drag, an angular limit, rolling friction: finite and not below zero.
struct NotNegativeBounds {
    static constexpr float cMin = 0.0f;
    static constexpr float cMax = cNoUpperBound;
};
using NotNegativeFloat = RangedFloat<NotNegativeBounds>;

// A box's edge lengths: each finite and above zero.
struct PositiveSize {
    Vector3 value{1.0f};
};

// {"vertices": [[x, y, z], ...], "triangles": [i, j, k, ...]}: three indices
// a triangle, at least one triangle, each index naming a vertex.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
};

bool readValue(DataValue j, PositiveFloat& out, FieldContext& context, std::string& error);
bool readValue(DataValue j, PositiveSize& out, FieldContext& context, std::string& error);
bool readValue(DataValue j, MeshData& out, FieldContext& context, std::string& error);

}  // namespace engine
