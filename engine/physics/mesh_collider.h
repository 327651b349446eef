#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_field_values.h"

#include <cstdint>
#include <vector>

namespace engine {

// Static ground and wall geometry as triangles, in the object's local space
// (scaled with it). It cannot ride on a dynamic body; on a kinematic one it may.
class MeshCollider : public Collider {
public:
    static void describe(FieldRegistrar<MeshCollider>& r);

    const MeshData& mesh() const { return mMesh; }
    // Refused (logged, the old mesh kept) without a whole triangle or with an
    // index past the vertices.
    void setMesh(MeshData mesh);

protected:
    ColliderShape worldShape(Vector3 scale) const override;
    bool hasShape() const override { return !mMesh.triangles.empty(); }

private:
    MeshData mMesh;  // none until set; until then it is out of the world
};

}  // namespace engine
