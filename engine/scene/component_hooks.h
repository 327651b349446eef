#pragma once

#include "engine/scene/animator_move.h"
#include "engine/scene/collision.h"

namespace engine {

class Component;

// The one door through which the engine calls a component's hooks. A hook
// that throws is logged with the component's class name and swallowed, so
// nothing crosses a frame.
class ComponentHooks {
public:
    static void awake(Component& c);
    static void onEnable(Component& c);
    static void start(Component& c);
    static void fixedUpdate(Component& c);
    static void update(Component& c);
    static void lateUpdate(Component& c);
    static void onTriggerEnter(Component& c, Collider& other);
    static void onTriggerStay(Component& c, Collider& other);
    static void onTriggerExit(Component& c, Collider& other);
    static void onCollisionEnter(Component& c, const Collision& collision);
    static void onCollisionStay(Component& c, const Collision& collision);
    static void onCollisionExit(Component& c, const Collision& collision);
    static void onAnimatorMove(Component& c, const AnimatorMove& move);
    static void onApplicationPause(Component& c, bool paused);
    static void onDisable(Component& c);
    static void onDestroy(Component& c);
};

}  // namespace engine
