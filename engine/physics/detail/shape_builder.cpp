/*
 * Builds the Bullet shape for whichever alternative a ColliderShape holds, and tests points
 * against shapes built that way. containsPoint needs the record's object as well as its shape, so
 * it can be called only once both are set.
 */
#include "engine/physics/detail/shape_builder.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/bullet_math.h"

namespace engine::detail {

namespace {

struct Builder {
    ColliderRecord& record;

    void operator()(const Sphere& sphere) const {
        record.shape = std::make_unique<btSphereShape>(sphere.radius);
    }
    void operator()(const Box& box) const {
        // Bullet boxes take half extents, while Box gives the full size.
        const glm::vec3 half = box.size * 0.5f;
        auto shape = std::make_unique<btBoxShape>(toBt(half));
        // Bullet carves its margin out of the box; keep a thin box from turning inside out.
        const float smallest = std::min({half.x, half.y, half.z});
        // A box 0.04 thick has a smallest half extent of 0.02, so its margin is at most 0.005.
        shape->setMargin(std::min(shape->getMargin(), 0.25f * smallest));
        record.shape = std::move(shape);
    }
    void operator()(const TriangleMesh& mesh) const {
        record.mesh = std::make_unique<btTriangleMesh>(true, false);
        // Stops before an incomplete last triangle; the indices themselves must already be valid.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            record.mesh->addTriangle(toBt(mesh.vertices[mesh.indices[i]]),
                                     toBt(mesh.vertices[mesh.indices[i + 1]]),
                                     toBt(mesh.vertices[mesh.indices[i + 2]]));
        }
        // The shape points into record.mesh without owning it. The record declares mesh before
        // shape, so on destruction the shape goes first.
        record.shape = std::make_unique<btBvhTriangleMeshShape>(record.mesh.get(), true);
        record.isMesh = true;
    }
};

}  // namespace

void buildShape(const ColliderShape& shape, ColliderRecord& record) {
    std::visit(Builder{record}, shape);
}

bool containsPoint(const ColliderRecord& record, glm::vec3 point) {
    // Brings the point into the shape's own frame, where sphere and box are centred on the origin;
    // childOffset is the identity outside a compound.
    const btVector3 local = (record.object->getWorldTransform() * record.childOffset).invXform(toBt(point));
    switch (record.shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar radius = static_cast<const btSphereShape&>(*record.shape).getRadius();
        // Comparing squares avoids a root, and the strict test leaves a point on the surface
        // outside.
        return local.length2() < radius * radius;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half =
            static_cast<const btBoxShape&>(*record.shape).getHalfExtentsWithMargin();
        return std::fabs(local.x()) < half.x() && std::fabs(local.y()) < half.y() &&
               std::fabs(local.z()) < half.z();
    }
    default:
        return false;
    }
}

}  // namespace engine::detail
