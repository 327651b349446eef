/*
 * Reads scene data into checked physics values. The float and size overloads first go through the
 * plain float and Vector3 readers and then test the range, while the mesh overload reads its lists
 * entry by entry. The result is assigned to out last, so a refused value leaves out as it was.
 */
#include "engine/physics/physics_field_values.h"

#include "engine/scene/field_value.h"

namespace engine {

bool readValue(DataValue j, PositiveFloat& out, FieldContext& context, std::string& error) {
    float value = 0.0f;
    if (!readValue(j, value, context, error)) return false;
    // Written as a negated comparison so that NaN is refused too; value <= 0.0f would be false for
    // it.
    if (!(value > 0.0f)) return detail::fail(error, "must be above zero");
    out.value = value;
    return true;
}

bool readValue(DataValue j, PositiveSize& out, FieldContext& context, std::string& error) {
    Vector3 value{0.0f};
    if (!readValue(j, value, context, error)) return false;
    if (!(value.x > 0.0f && value.y > 0.0f && value.z > 0.0f)) {
        return detail::fail(error, "every edge must be above zero");
    }
    out.value = value;
    return true;
}

bool readValue(DataValue j, MeshData& out, FieldContext& context, std::string& error) {
    const DataValue vertices = j.find("vertices");
    const DataValue triangles = j.find("triangles");
    // Exactly two members, both found by name, leaves no room for an unknown extra key.
    if (!j.isObject() || j.size() != 2 || !vertices.isArray() || !triangles.isArray()) {
        return detail::fail(error, "expected {\"vertices\": [[x, y, z], ...], \"triangles\": [i, j, k, ...]}");
    }
    MeshData mesh;
    mesh.vertices.reserve(vertices.size());
    for (DataValue vertex : vertices.elements()) {
        mesh.vertices.emplace_back(0.0f);
        if (!readValue(vertex, mesh.vertices.back(), context, error)) {
            error.insert(0, "a vertex: ");
            return false;
        }
    }
    // Seven indices leave a remainder of 1 and are refused.
    if (triangles.empty() || triangles.size() % 3 != 0) {
        return detail::fail(error, "a mesh needs at least one triangle, three indices each");
    }
    mesh.triangles.reserve(triangles.size());
    for (DataValue entry : triangles.elements()) {
        int index = 0;
        if (!readValue(entry, index, context, error)) {
            error.insert(0, "a triangle index: ");
            return false;
        }
        // Needs the vertices read first. With four vertices, index 3 passes and 4 is refused.
        if (index < 0 || std::size_t(index) >= mesh.vertices.size()) {
            return detail::fail(error, "triangle index " + std::to_string(index) + " names no vertex");
        }
        mesh.triangles.push_back(std::uint32_t(index));
    }
    out = std::move(mesh);
    return true;
}

}  // namespace engine
