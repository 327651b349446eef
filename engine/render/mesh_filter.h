#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <optional>

namespace engine {

// Holds the mesh its object's renderer draws. Each object has its own mesh
// instance, built from the shape on first access, so rewriting its UV set
// never reaches another object.
class MeshFilter : public Component {
public:
    static void describe(FieldRegistrar<MeshFilter>& r);

    MeshShape shape() const { return mShape; }
    // Replaces the instance with a fresh one of the new shape.
    void setShape(MeshShape shape);

    Mesh& mesh();
    void setMesh(Mesh mesh) { mMesh = std::move(mesh); }

private:
    MeshShape mShape = MeshShape::Quad;
    std::optional<Mesh> mMesh;
};

}  // namespace engine
