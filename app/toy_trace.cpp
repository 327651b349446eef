/*
 * Turns each toy event into one "toy" trace line: the toy's name, a verb for the act and, where a
 * ball is involved, its position and velocity.
 */
#include "app/toy_trace.h"

#include "ball/rumblet.h"
#include "engine/base/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "toys/toy_base.h"

#include <cmath>
#include <string>

namespace app {
namespace {

// Hundredths are as much as a reader follows.
float hundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

// Rounding keeps lines short: 6.928 is written as 6.93.
std::string vector(engine::Vector3 v) {
    return engine::format("({0}, {1}, {2})", hundredths(v.x), hundredths(v.y), hundredths(v.z));
}

std::string_view verb(tw::ToyAct act) {
    switch (act) {
        case tw::ToyAct::Take: return "takes the ball";
        case tw::ToyAct::Push: return "pushes the ball";
        case tw::ToyAct::Pass: return "lets the ball fly on";
        case tw::ToyAct::Launch: return "launches the ball";
        case tw::ToyAct::Release: return "is released";
    }
    // Reached only by a value outside the listed acts; the switch has no default, so compilers can
    // warn when a new act lacks a verb.
    return "acts";
}

}  // namespace

void ToyTrace::toyActed(const tw::ToyBase& toy, tw::ToyAct act, const tw::Rumblet* ball) {
    std::string text = toy.sceneObject().name() + " " + std::string(verb(act));
    // The ball may be null, and a release is written without a position even when a ball is
    // passed.
    if (ball && act != tw::ToyAct::Release) {
        const engine::RigidBody* body = ball->getComponent<engine::RigidBody>();
        text += " at " + vector(ball->getPos());
        if (body) text += " moving " + vector(body->velocity());
    }
    mTrace.line("toy", text);
}

}  // namespace app
