#include "engine/render/mesh_filter.h"

namespace engine {

void MeshFilter::setShape(MeshShape shape) {
    mShape = shape;
    mMesh.reset();
}

Mesh& MeshFilter::mesh() {
    if (!mMesh) mMesh = Mesh::primitive(mShape);
    return *mMesh;
}

}  // namespace engine
