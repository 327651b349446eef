/*
 * Runs a component's hooks for the engine, each inside guarded, which logs whatever is thrown and
 * then returns normally, so a caller's walk goes on to the next component. Whether a hook is due,
 * and in what order, is left to the caller.
 */
#include "engine/scene/component_hooks.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"

#include <exception>

namespace engine {
namespace {

// The caller is not told of a throw, and what the hook changed before it stays changed. hook is
// only the name for the log.
template <class Call>
void guarded(Component& c, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::error("[" + c.className() + "] " + hook + " threw: " + e.what());
    } catch (...) {
        // Takes thrown values that do not derive from std::exception and so have no what() to log.
        Log::error("[" + c.className() + "] " + hook + " threw an unknown exception");
    }
}

}  // namespace

// The hooks are protected and Component befriends this class, not guarded, so each call is written
// as a lambda in a member here.
void ComponentHooks::awake(Component& c) { guarded(c, "awake", [&] { c.awake(); }); }
void ComponentHooks::onEnable(Component& c) { guarded(c, "onEnable", [&] { c.onEnable(); }); }
void ComponentHooks::start(Component& c) { guarded(c, "start", [&] { c.start(); }); }
// The base versions of the three walk hooks set a bit in mEmptyHooks, so this call also finds out
// whether the type left the hook empty.
void ComponentHooks::fixedUpdate(Component& c) { guarded(c, "fixedUpdate", [&] { c.fixedUpdate(); }); }
void ComponentHooks::update(Component& c) { guarded(c, "update", [&] { c.update(); }); }
void ComponentHooks::lateUpdate(Component& c) { guarded(c, "lateUpdate", [&] { c.lateUpdate(); }); }
void ComponentHooks::onTriggerEnter(Component& c, Collider& other) {
    guarded(c, "onTriggerEnter", [&] { c.onTriggerEnter(other); });
}
void ComponentHooks::onTriggerStay(Component& c, Collider& other) {
    guarded(c, "onTriggerStay", [&] { c.onTriggerStay(other); });
}
void ComponentHooks::onTriggerExit(Component& c, Collider& other) {
    guarded(c, "onTriggerExit", [&] { c.onTriggerExit(other); });
}
// The contacts are a view of storage kept only for the dispatch; a hook that needs them later must
// copy them.
void ComponentHooks::onCollisionEnter(Component& c, const Collision& collision) {
    guarded(c, "onCollisionEnter", [&] { c.onCollisionEnter(collision); });
}
void ComponentHooks::onCollisionStay(Component& c, const Collision& collision) {
    guarded(c, "onCollisionStay", [&] { c.onCollisionStay(collision); });
}
void ComponentHooks::onCollisionExit(Component& c, const Collision& collision) {
    guarded(c, "onCollisionExit", [&] { c.onCollisionExit(collision); });
}
void ComponentHooks::onAnimatorMove(Component& c, const AnimatorMove& move) {
    guarded(c, "onAnimatorMove", [&] { c.onAnimatorMove(move); });
}
void ComponentHooks::onApplicationPause(Component& c, bool paused) {
    guarded(c, "onApplicationPause", [&] { c.onApplicationPause(paused); });
}
void ComponentHooks::onDisable(Component& c) { guarded(c, "onDisable", [&] { c.onDisable(); }); }
void ComponentHooks::onDestroy(Component& c) { guarded(c, "onDestroy", [&] { c.onDestroy(); }); }

}  // namespace engine
