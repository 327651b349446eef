#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <optional>

namespace engine {

// Holds the mesh its object's renderer draws. Each object has its own mesh
// instance, built on first access from its triangles when it has some, else
// from the shape, so rewriting its UV set never reaches another object.
// Ground and walls take their shape from the object's collider instead (its
// MeshCollider's triangles, else its BoxCollider's box), so what is drawn is
// what the ball hits.
class MeshFilter : public Component {
public:
    static void describe(FieldRegistrar<MeshFilter>& r);

    MeshShape shape() const { return mShape; }
    // Replaces the instance with a fresh one of the new shape.
    void setShape(MeshShape shape);

    bool fromCollider() const { return mFromCollider; }
    Mesh& mesh();
    void setMesh(Mesh mesh) { mMesh = std::move(mesh); }

private:
    MeshShape mShape = MeshShape::Quad;
    MeshData mTriangles;  // the mesh collider's format; empty for none
    bool mFromCollider = false;
    std::optional<Mesh> mMesh;
};

}  // namespace engine
