/*
 * Builds the object's mesh lazily: mesh() caches its first result in mMesh, and setShape() empties
 * that cache so the next call builds again. A collider is therefore read only at build time.
 */
#include "engine/render/mesh_filter.h"

#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshFilter::setShape(MeshShape shape) {
    mShape = shape;
    // Triangles win over the shape in mesh(), so they have to go for the new shape to show.
    mTriangles = {};
    mMesh.reset();
}

Mesh& MeshFilter::mesh() {
    if (mMesh) return *mMesh;
    if (mFromCollider) {
        const MeshCollider* collider = getComponent<MeshCollider>();
        // A mesh collider without triangles counts as absent, and the box is tried next.
        if (collider && !collider->mesh().triangles.empty()) return mMesh.emplace(Mesh::fromData(collider->mesh()));
        if (const BoxCollider* box = getComponent<BoxCollider>()) return mMesh.emplace(Mesh::box(box->size(), box->center()));
        Log::warning("[MeshFilter] '" + sceneObject().name() + "' takes its mesh from a collider it lacks; drawn as its shape");
    }
    mMesh = mTriangles.triangles.empty() ? Mesh::primitive(mShape) : Mesh::fromData(mTriangles);
    return *mMesh;
}

void MeshFilter::describe(FieldRegistrar<MeshFilter>& r) {
    r.field("shape", &MeshFilter::mShape)
        .field("mMesh", &MeshFilter::mTriangles)
        .field("fromCollider", &MeshFilter::mFromCollider);
}

}  // namespace engine
