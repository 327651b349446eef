#include "engine/render/mesh_filter.h"

#include "engine/scene/field_registrar.h"
namespace engine {

void MeshFilter::setShape(MeshShape shape) {
    mShape = shape;
    mTriangles = {};
    mMesh.reset();
}

Mesh& MeshFilter::mesh() {
    if (!mMesh) mMesh = mTriangles.triangles.empty() ? Mesh::primitive(mShape) : Mesh::fromData(mTriangles);
    return *mMesh;
}

void MeshFilter::describe(FieldRegistrar<MeshFilter>& r) {
    r.field("shape", &MeshFilter::mShape).field("mMesh", &MeshFilter::mTriangles);
}

}  // namespace engine
