/*
 * Runs a stage in the full engine and rebuilds its colliders in plain Bullet, so that the two can
 * be timed on the same geometry. PlayedStage drives the engine: load() comes first, then play()
 * brings the ball to its idle state, and frame() advances one step at a time. piecesOf flattens
 * the loaded scene's colliders into Piece records, a snapshot from which BareStage makes its
 * bodies without touching the engine again. Each side relaunches its own ball when it rests, so
 * both keep simulating motion. load() and frame() time themselves, while BareStage leaves timing
 * to its caller.
 */
#pragma once
// A packaged stage as the game loads and plays it, and the same geometry in
// bare Bullet: the two sides of the stage benchmarks.
#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/data_folder.h"
#include "stage/sequence_data.h"
#include "tests/support/class_wide_state.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
// PlayedStage's frame time and BareStage's step both use this value, so the two sides advance by
// the same simulated time.
constexpr float cStep = 0.02f;  // one fixed step a frame at the bench's frame time

inline double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One collider of the stage in world space, as the bare world rebuilds it.
struct Piece {
    // The kind decides which size fields count: halfSize for a box, radius for a sphere, mesh for
    // a mesh. The others keep their defaults.
    enum class Kind { Box, Sphere, Mesh } kind = Kind::Box;
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 halfSize{0.0f};
    float radius = 0.0f;
    engine::MeshData mesh;  // in world space
    bool trigger = false;
};

// Colliders that are not a box, sphere or mesh are left out of the result.
inline std::vector<Piece> piecesOf(const engine::Scene& scene) {
    std::vector<Piece> pieces;
    for (engine::SceneObject* root : scene.roots()) {
        for (const engine::Collider* collider : root->getComponentsInChildren<engine::Collider>(true)) {
            const engine::Transform& at = collider->transform();
            const engine::Vector3 scale = at.lossyScale();
            Piece piece;
            piece.position = at.position();
            piece.rotation = at.rotation();
            piece.trigger = collider->isTrigger();
            if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
                // The centre is an offset in the collider's own space, so it is scaled, then
                // turned, then added. With scale 2 and no rotation, a centre of (0, 1, 0) moves
                // the piece up by 2.
                piece.position += engine::rotate(piece.rotation, box->center() * scale);
                piece.halfSize = box->size() * scale * 0.5f;
            } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
                piece.kind = Piece::Kind::Sphere;
                piece.position += engine::rotate(piece.rotation, sphere->center() * scale);
                // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 2,
                // 3) becomes 1.5.
                piece.radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
            } else if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(collider)) {
                piece.kind = Piece::Kind::Mesh;
                piece.mesh = mesh->mesh();
                // Bakes the whole transform into the vertices: (1, 0, 0) at scale 2, unrotated, on
                // a collider at (5, 0, 0) becomes (7, 0, 0). The position and rotation must then
                // be reset, or add() would apply them again and put that vertex at 12.
                for (engine::Vector3& v : piece.mesh.vertices) v = piece.position + engine::rotate(piece.rotation, v * scale);
                piece.position = engine::Vector3(0.0f);
                piece.rotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
            } else {
                continue;
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

inline btVector3 bt(engine::Vector3 v) { return {v.x, v.y, v.z}; }
// btQuaternion takes w last, whereas the engine's constructor takes it first, so the parts are
// passed by name.
inline btQuaternion bt(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// The stage's pieces in Bullet alone, plus a ball launched the way the
// stage's is whenever it comes to rest.
class BareStage {
public:
    explicit BareStage(const std::vector<Piece>& pieces, engine::Vector3 ballStart) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        for (const Piece& piece : pieces) add(piece);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        auto shape = std::make_unique<btSphereShape>(0.5f);
        // Bullet does not work out inertia by itself; left at zero, the ball would never spin.
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), bt(ballStart));
        auto body = std::make_unique<btRigidBody>(info);
        mBall = body.get();
        // A sleeping body is not woken by setLinearVelocity, so without this the relaunch in
        // step() could leave the ball lying still.
        mBall->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(mBall);
        mShapes.push_back(std::move(shape));
        mObjects.push_back(std::move(body));
    }
    BareStage(const BareStage&) = delete;
    BareStage& operator=(const BareStage&) = delete;
    // The world holds raw pointers to the objects, and mObjects is destroyed before it. Taking
    // them out first keeps the world's own destructor from reaching freed bodies.
    ~BareStage() {
        for (auto& object : mObjects) world.removeCollisionObject(object.get());
    }

    void step() {
        // The squared length is compared, so this means a speed below 0.1. The ball starts at rest
        // and the side flips before use, so the first launch goes towards negative x and z, the
        // next towards positive.
        if (mBall->getLinearVelocity().length2() < 0.01f) {
            mSide = -mSide;
            mBall->setLinearVelocity(btVector3(6.2f * mSide, 3.0f, 6.2f * mSide));
        }
        // Elapsed time equals the fixed step, so each call makes one substep with nothing left
        // over.
        world.stepSimulation(cStep, 1, cStep);
    }

    // The world is built from pointers to the four members above it, so they must stay declared
    // first and thus be destroyed last.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

private:
    void add(const Piece& piece) {
        std::unique_ptr<btCollisionShape> shape;
        if (piece.kind == Piece::Kind::Box) {
            shape = std::make_unique<btBoxShape>(bt(piece.halfSize));
        } else if (piece.kind == Piece::Kind::Sphere) {
            shape = std::make_unique<btSphereShape>(piece.radius);
        } else {
            auto triangles = std::make_unique<btTriangleMesh>();
            const auto& v = piece.mesh.vertices;
            const auto& t = piece.mesh.triangles;
            // Stops before an incomplete triple: 7 indices give two triangles.
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                triangles->addTriangle(bt(v[t[i]]), bt(v[t[i + 1]]), bt(v[t[i + 2]]));
            }
            shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            mMeshes.push_back(std::move(triangles));
        }
        const btTransform placed(bt(piece.rotation), bt(piece.position));
        if (piece.trigger) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(placed);
            // Overlaps are still detected but push nothing. Or-ing the flag in keeps the static
            // flag a new btCollisionObject starts with.
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(object.get());
            mObjects.push_back(std::move(object));
        } else {
            // Zero mass makes the body static in Bullet, so no inertia is needed.
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
            info.m_startWorldTransform = placed;
            auto body = std::make_unique<btRigidBody>(info);
            world.addRigidBody(body.get());
            mObjects.push_back(std::move(body));
        }
        mShapes.push_back(std::move(shape));
    }

    // Shapes read these triangles and bodies point at the shapes, neither owning what it uses.
    // This order destroys objects first, then shapes, then meshes.
    std::vector<std::unique_ptr<btTriangleMesh>> mMeshes;
    std::vector<std::unique_ptr<btCollisionShape>> mShapes;
    std::vector<std::unique_ptr<btCollisionObject>> mObjects;
    btRigidBody* mBall = nullptr;
    float mSide = 1.0f;
};

// The game's modules over a data folder of the bench's own, and the stage.
class PlayedStage {
public:
    // Keep one instance alive at a time: the data folder path is fixed and the current folder is
    // set for the whole process, and the destructor deletes and resets them.
    explicit PlayedStage(std::string stage = "Stage0001") : mStage(std::move(stage)) {
        std::filesystem::create_directories(mData);
        engine::DataFolder::setCurrent(mData);
        engine::Log::setConsoleEnabled(false);
        engine::Random::seed(7);
        engine.clock().setFrameTime(cStep);
        tw::testing::resetClassWideState();
        app::addGameModules(engine);
        engine.library().setRoot(engine::AssetPaths::root());
    }
    PlayedStage(const PlayedStage&) = delete;
    PlayedStage& operator=(const PlayedStage&) = delete;
    ~PlayedStage() {
        tw::testing::resetClassWideState();
        engine::DataFolder::resetCurrent();
        std::filesystem::remove_all(mData);
    }

    // From the scene file, parsed afresh, to the World's start.
    double load() {
        const auto start = Clock::now();
        engine.library().setRoot(engine::AssetPaths::root());
        std::string error;
        // A failed load returns 0 instead of stopping the run, so 0 means nothing was measured.
        if (!engine.scenes().loadSceneNow(mStage, engine::LoadMode::Single, error)) {
            engine::Log::error("[StageBench] " + error);
            return 0.0;
        }
        engine.step();
        return secondsSince(start);
    }
    // The stage through its intro, into play.
    void play() {
        // Gives up after 600 steps, 12 seconds of game time, even if the ball is missing or never
        // idle.
        for (int i = 0; i < 600 && !ballIs(tw::CharaState::Idle); ++i) engine.step();
    }
    // One frame; a ball at rest is shot to the other side first.
    double frame() {
        // Done before the clock starts, so preparing the shot is not counted, only the step that
        // follows.
        shootWhenResting();
        const auto start = Clock::now();
        engine.step();
        return secondsSince(start);
    }
    void shootWhenResting() {
        if (ballIs(tw::CharaState::Idle)) shoot();
    }
    // Call it after load() has succeeded, since the scene found by name is dereferenced.
    std::vector<Piece> pieces() { return piecesOf(*engine.scenes().getSceneByName(mStage)); }
    // The ball's position at the time of the call, not a remembered start.
    engine::Vector3 ballStart() { return ball() ? ball()->getPos() : engine::Vector3(0.0f, 0.5f, 0.0f); }

    engine::Engine engine;

private:
    // Looked up at every call, so no pointer is kept across a load(); it can be null.
    tw::Rumblet* ball() { return tw::GameUtility::findComponent<tw::Rumblet>(engine.scenes(), "Pip"); }
    bool ballIs(tw::CharaState state) { return ball() && ball()->isCharaState(state); }
    // Needs a ball; shootWhenResting() calls it only once ballIs() has found one.
    void shoot() {
        tw::SequenceData& data = tw::SequenceData::GetInstance();
        while (data.getStamina() < tw::SequenceData::cMaxStamina) data.addStamina(tw::FruitKind::Apple);
        // Only these two values are ever assigned, so the exact float comparison holds. The first
        // shot goes to 225 degrees, the next to 45, directly opposite.
        mYaw = mYaw == 45.0f ? 225.0f : 45.0f;
        ball()->setShootRotate(engine::angleAxis(mYaw, engine::Vector3(0.0f, 1.0f, 0.0f)));
        ball()->readyAndShoot(0.26f);
    }

    std::string mStage;
    std::filesystem::path mData = std::filesystem::temp_directory_path() / "tw-stage-bench";
    float mYaw = 45.0f;
};

}  // namespace bench
