#include "engine/render/mesh_filter.h"

#include "engine/scene/field_registrar.h"
namespace engine {

void MeshFilter::setShape(MeshShape shape) {
    mShape = shape;
    mMesh.reset();
}

Mesh& MeshFilter::mesh() {
    if (!mMesh) mMesh = Mesh::primitive(mShape);
    return *mMesh;
}

void MeshFilter::describe(FieldRegistrar<MeshFilter>& r) {
    r.field("shape", &MeshFilter::mShape);
}

}  // namespace engine
