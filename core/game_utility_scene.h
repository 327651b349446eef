#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

// Finders that connect components by object name, and delayed actions.
// The scene-wide forms take the SceneManager to search: the caller's own
// (`sceneObject().manager()`), never a global.
namespace tw::GameUtility {

// The T of the active object with that name, or of the path "A/B/C" from a
// root; inactive objects are not found. With several of one name, the first
// in load order, then depth-first. Null when there is none or it has no T.
template <class T>
T* findComponent(const engine::SceneManager& scenes, std::string_view nameOrPath) {
    engine::SceneObject* found = scenes.findObject(nameOrPath);
    if (!found || found->isDestroyed()) return nullptr;
    return found->getComponent<T>();
}

// The T of the child at `path` below parent, one direct child per "/"
// segment; inactive children are found too.
template <class T>
T* findComponent(const engine::Transform& parent, std::string_view path) {
    engine::Transform* found = parent.find(path);
    if (!found || found->sceneObject().isDestroyed()) return nullptr;
    return found->sceneObject().getComponent<T>();
}

namespace detail {

// findOrCreate's search: what the scene-wide finder would find.
inline engine::SceneObject* findLive(const engine::SceneManager& scenes, std::string_view name) {
    engine::SceneObject* found = scenes.findObject(name);
    return found && !found->isDestroyed() ? found : nullptr;
}

}  // namespace detail

// The T of the active object with that name; when there is none, a new empty
// object of exactly that name carrying a new T, kept across scene loads when
// asked. A found object is left alone, so one without a T gives null.
template <class T>
T* findOrCreate(engine::SceneManager& scenes, std::string_view name, bool keepAcrossLoads) {
    if (engine::SceneObject* found = detail::findLive(scenes, name)) return found->getComponent<T>();
    engine::SceneObject& made = scenes.createObject(std::string(name));
    T& component = made.template addComponent<T>();
    if (keepAcrossLoads) scenes.keepAcrossScenes(made);
    return &component;
}

// The same, but a missing object is made as a copy of source (a template or
// a live object) renamed to `name`, so the next call finds it. Null when the
// copy has no T, or when source cannot be copied (the scene manager logs why).
template <class T, class Source>
    requires std::same_as<Source, engine::Template> || std::same_as<Source, engine::SceneObject>
T* findOrCreate(engine::SceneManager& scenes, std::string_view name, const Source& source, bool keepAcrossLoads) {
    if (engine::SceneObject* found = detail::findLive(scenes, name)) return found->getComponent<T>();
    engine::SceneObject* copy = scenes.instantiate(source, {.name = std::string(name)});
    if (!copy) return nullptr;
    if (keepAcrossLoads) scenes.keepAcrossScenes(*copy);
    return copy->getComponent<T>();
}

// Sequences for the caller to start on itself: after `seconds` of game time
// (none pass at a time scale of 0; 0 or less still waits one frame) they
// hide target, or call callback, once. The caller is checked when the delay
// ends, because disabling a component does not stop its sequences: a
// disabled caller's action never happens. A target destroyed meanwhile is
// left be.
engine::Sequence deactivateAfter(engine::Component& caller, engine::SceneObject& target, float seconds);
engine::Sequence invokeAfter(engine::Component& caller, std::function<void()> callback, float seconds);

// Names some callers use for the helpers above.
template <class T>
T* findComponentIfAny(const engine::SceneManager& scenes, std::string_view nameOrPath) {
    return findComponent<T>(scenes, nameOrPath);
}
template <class T>
T* findChildComponent(const engine::Transform& parent, std::string_view path) {
    return findComponent<T>(parent, path);
}
template <class T>
T* findOrCreateObject(engine::SceneManager& scenes, std::string_view name, bool keepAcrossLoads) {
    return findOrCreate<T>(scenes, name, keepAcrossLoads);
}
inline engine::Sequence delayedCall(engine::Component& caller, std::function<void()> callback, float seconds) {
    return invokeAfter(caller, std::move(callback), seconds);
}

}  // namespace tw::GameUtility
