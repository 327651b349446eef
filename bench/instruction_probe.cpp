// The subjects bench/instructions.sh counts under callgrind. Each run sets its
// subject up, then calls one tw_measured_* function per measured unit (a
// frame, a load, a bare step or build), and callgrind collects inside those
// functions only:
//   instruction_probe frame STAGE FRAMES    the stage in play, a shot at each rest
//   instruction_probe bare STAGE FRAMES     the same geometry's bare Bullet step
//   instruction_probe load STAGE LOADS      the stage from cold files
//   instruction_probe build STAGE BUILDS    its physics world in bare Bullet
//   instruction_probe movers N FRAMES       N objects, each moved by its update
//   instruction_probe bodies N FRAMES       the same, each with a kinematic box
// and, run plainly, the heap allocations of the stage in play:
//   instruction_probe allocs STAGE FRAMES   prints allocations a frame, set-up and teardown left out
#include "bench/heap_count.h"
#include "bench/stage_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" {
[[gnu::noinline]] void tw_measured_step(engine::Engine& engine) { engine.step(); }
[[gnu::noinline]] void tw_measured_bare_step(bench::BareStage& bare) { bare.step(); }
[[gnu::noinline]] void tw_measured_load(bench::PlayedStage& stage) { (void)stage.load(); }
[[gnu::noinline]] void tw_measured_build(const std::vector<bench::Piece>& pieces, engine::Vector3 ballStart) {
    bench::BareStage bare(pieces, ballStart);
    asm volatile("" : : "r"(&bare) : "memory");
}
}

namespace {

// Walks its object round a small square, one corner an update.
class Mover : public engine::Component {
protected:
    void update() override {
        mStep = (mStep + 1) % 4;
        transform().setLocalPosition(mHome + engine::Vector3(float(mStep % 2), 0.0f, float(mStep / 2)));
    }
    void awake() override { mHome = transform().localPosition(); }

private:
    engine::Vector3 mHome{0.0f};
    int mStep = 0;
};

// Returns the allocations the measured frames made.
long long playFrames(const std::string& stageName, int frames) {
    bench::PlayedStage stage(stageName);
    (void)stage.load();
    stage.play();
    const long long before = bench::gAllocations.load();
    for (int i = 0; i < frames; ++i) {
        stage.shootWhenResting();
        tw_measured_step(stage.engine);
    }
    return bench::gAllocations.load() - before;
}

void bareFrames(const std::string& stageName, int frames) {
    bench::PlayedStage stage(stageName);
    (void)stage.load();
    bench::BareStage bare(stage.pieces(), stage.ballStart());
    for (int i = 0; i < frames; ++i) tw_measured_bare_step(bare);
}

void loads(const std::string& stageName, int count) {
    bench::PlayedStage stage(stageName);
    (void)stage.load();  // the long-lived managers are made once, as in the game
    for (int i = 0; i < count; ++i) tw_measured_load(stage);
}

void builds(const std::string& stageName, int count) {
    bench::PlayedStage stage(stageName);
    (void)stage.load();
    const std::vector<bench::Piece> pieces = stage.pieces();
    for (int i = 0; i < count; ++i) tw_measured_build(pieces, stage.ballStart());
}

void crowd(int objects, bool bodies, int frames) {
    engine::Log::setConsoleEnabled(false);
    engine::Engine engine;
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject& object = engine.scenes().createObject("Mover");
        object.transform().setPosition(engine::Vector3(float(i % 100) * 3.0f, 0.0f, float(i / 100) * 3.0f));
        if (bodies) {
            object.addComponent<engine::RigidBody>().setKinematic(true);
            object.addComponent<engine::BoxCollider>();
        }
        object.addComponent<Mover>();
    }
    engine.step();  // every start behind
    for (int i = 0; i < frames; ++i) tw_measured_step(engine);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: instruction_probe frame|bare|load|build|allocs STAGE COUNT | movers|bodies N FRAMES\n");
        return 2;
    }
    const std::string_view mode = argv[1];
    const std::string subject = argv[2];
    const int count = std::atoi(argv[3]);
    if (mode == "frame") {
        (void)playFrames(subject, count);
    } else if (mode == "allocs") {
        const long long allocations = playFrames(subject, count);
        std::printf("allocations %s %lld in %d frames (%.4f a frame)\n", subject.c_str(), allocations, count,
                    double(allocations) / double(std::max(count, 1)));
    } else if (mode == "bare") {
        bareFrames(subject, count);
    } else if (mode == "load") {
        loads(subject, count);
    } else if (mode == "build") {
        builds(subject, count);
    } else if (mode == "movers" || mode == "bodies") {
        crowd(std::atoi(argv[2]), mode == "bodies", count);
    } else {
        std::fprintf(stderr, "instruction_probe: unknown mode '%s'\n", argv[1]);
        return 2;
    }
    return 0;
}
