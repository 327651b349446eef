/*
 * Runs an action after a delay, as coroutines. The public functions turn their reference arguments
 * into refs and pass them to private coroutines, which wait first and then check that the action
 * still applies.
 */
#include "core/game_utility_scene.h"

#include "engine/base/ref.h"

#include <utility>

namespace tw::GameUtility {
namespace {

// Refs, not references: the frame outlives the call and may outlive both.
engine::Sequence seq_deactivateAfter(engine::Ref<engine::Component> caller, engine::Ref<engine::SceneObject> target,
                                     float seconds) {
    co_await engine::wait::seconds(seconds);
    // The caller's ref is tested before enabled() is read through it.
    if (!caller || !caller->enabled() || !target) co_return;
    target->setActive(false);
}

engine::Sequence seq_invokeAfter(engine::Ref<engine::Component> caller, std::function<void()> callback,
                                 float seconds) {
    co_await engine::wait::seconds(seconds);
    // Calling an empty std::function would throw, so it is skipped.
    if (!caller || !caller->enabled() || !callback) co_return;
    callback();
}

}  // namespace

engine::Sequence deactivateAfter(engine::Component& caller, engine::SceneObject& target, float seconds) {
    return seq_deactivateAfter(&caller, &target, seconds);
}

engine::Sequence invokeAfter(engine::Component& caller, std::function<void()> callback, float seconds) {
    // Moving the callback into the by-value parameter lets the coroutine frame own it.
    return seq_invokeAfter(&caller, std::move(callback), seconds);
}

}  // namespace tw::GameUtility
