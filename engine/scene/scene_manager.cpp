/*
 * Keeps scene objects in a tree and drives their components through awake, onEnable, onDisable and
 * onDestroy. New trees are created detached, attached to a parent or a scene, and only then
 * activated, so hooks meet a finished tree. Each change of place or active flag goes through
 * refreshActivation, which updates flags and passes before any hook runs. Destruction has two
 * steps: destroy marks and detaches at once, and releaseDestroyed later runs the last hooks and
 * frees memory, so raw pointers held by a running loop stay valid in between. Queued scene loads
 * and unloads wait in mPending until applySceneChanges.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"
#include "engine/sequence/sequence_runner.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {
namespace {

constexpr const char* cKeptSceneName = "KeptAcrossScenes";

// Depth-first, document order, stopping at the first object `visit` accepts.
template <class Visit>
SceneObject* depthFirst(SceneObject& object, Visit& visit) {
    // The object itself is tested before its children, so a parent wins over a matching
    // descendant. A visitor that always returns false turns the search into a walk over the whole
    // tree, which is how the collecting callers use it.
    if (visit(object)) return &object;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (SceneObject* found = depthFirst(t.child(i).sceneObject(), visit)) return found;
    }
    return nullptr;
}

// The segments are views into `path`, so they last only as long as the caller's string. Empty
// segments are kept: "A/B" gives "A" and "B", "/A" gives "" and "A", and "A/" gives "A" and "".
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t begin = 0;
    while (true) {
        std::size_t slash = path.find('/', begin);
        segments.push_back(path.substr(begin, slash == std::string_view::npos ? slash : slash - begin));
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    return segments;
}

// Every way down the path from `object` (segment `depth` onward), first active hit.
SceneObject* walkPath(SceneObject& object, const std::vector<std::string_view>& segments, std::size_t depth) {
    // Only the last object is tested, which is enough because activeInHierarchy already depends on
    // all its ancestors.
    if (depth == segments.size()) return object.activeInHierarchy() ? &object : nullptr;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.child(i).sceneObject();
        // A matching name is not final. With two children named B where only the second holds C,
        // the search for "C" fails under the first and the loop goes on to the second.
        if (child.name() != segments[depth]) continue;
        if (SceneObject* found = walkPath(child, segments, depth + 1)) return found;
    }
    return nullptr;
}

}  // namespace

SceneManager::SceneManager(Engine& engine, SequenceRunner& sequences, SceneLibrary& library,
                           const ComponentRegistry& registry)
    : mEngine(engine),
      mSequences(sequences), mLibrary(library), mRegistry(registry), mKept(std::make_unique<Scene>(cKeptSceneName)) {}

SceneManager::~SceneManager() {
    // Teardown runs no hooks; sequences go first since they point into components.
    for (auto& [id, object] : mObjects) {
        for (auto& c : object->mComponents) mSequences.stopAll(*c);
    }
    // Components destroyed singly have been moved out of their object's list, so the loop above
    // does not reach them.
    for (auto& c : mDestroyedComponents) mSequences.stopAll(*c);
}

Scene& SceneManager::targetScene() {
    // With no scene loaded, a parentless object still needs a home, so an "Untitled" scene is made
    // on demand and becomes active.
    if (!mActiveScene) mActiveScene = &addLoadedScene("Untitled");
    return *mActiveScene;
}

// Scenes are held by pointer, so the returned reference survives later growth of mScenes.
Scene& SceneManager::addLoadedScene(std::string name) {
    mScenes.push_back(std::make_unique<Scene>(std::move(name)));
    return *mScenes.back();
}

// Names need not be unique, since additive loads can repeat one; the earliest loaded match is
// returned. The kept set is not searched.
Scene* SceneManager::getSceneByName(std::string_view name) const {
    for (const auto& scene : mScenes) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::setActiveScene(Scene& scene) {
    if (&scene == mKept.get()) {
        Log::warning("[SceneManager] the kept set cannot be the active scene");
        return;
    }
    mActiveScene = &scene;
}

void SceneManager::unloadScene(Scene& scene) {
    // The observer is told first, while the scene still holds its roots.
    if (mObserver) mObserver->sceneUnloaded(scene);
    mUnloading = true;
    // Iterates over a copy because destroy detaches each root, which erases it from scene.mRoots.
    // Detaching also clears the root's mScene, so none of them points at the scene once it is
    // erased below.
    for (SceneObject* root : std::vector<SceneObject*>(scene.mRoots)) destroy(*root);
    mUnloading = false;
    auto it = std::find_if(mScenes.begin(), mScenes.end(), [&](const auto& s) { return s.get() == &scene; });
    assert(it != mScenes.end());
    mScenes.erase(it);
    // If the active scene went away, the oldest one still loaded takes over; with none left,
    // targetScene makes a new one when needed.
    if (mActiveScene == &scene) mActiveScene = mScenes.empty() ? nullptr : mScenes.front().get();
}

// The object is owned by mObjects from the start but has neither parent nor scene, so it counts as
// inactive and no hook runs until it is attached and refreshActivation is called.
SceneObject& SceneManager::createDetached(std::string name) {
    const int id = mNextObjectId++;
    auto owned = std::make_unique<SceneObject>(*this, id, std::move(name));
    SceneObject& object = *owned;
    mObjects.emplace(id, std::move(owned));
    return object;
}

SceneObject& SceneManager::createObject(std::string name, Transform* parent) {
    SceneObject& object = createDetached(std::move(name));
    placeBuilt(object, parent ? &parent->sceneObject() : nullptr, nullptr);
    // Only parentless objects are reported here. The destroyed check covers hooks that ran during
    // placement.
    if (mObserver && !parent && !object.isDestroyed()) mObserver->objectCreated(object);
    return object;
}

void SceneManager::placeBuilt(SceneObject& root, SceneObject* parent, Scene* scene) {
    // A destroyed parent is treated like none: the tree becomes a root of the given scene, or of
    // the active one. Attaching must precede refreshActivation, which reads the parent or scene to
    // decide whether the tree is active.
    if (parent && !parent->isDestroyed()) {
        attachChild(root, *parent);
    } else {
        attachRoot(root, scene ? *scene : targetScene());
    }
    refreshActivation(root);
}

void SceneManager::placeBuiltScene(const std::vector<SceneObject*>& roots, Scene& scene) {
    // Every object of the scene is in place before the first awake.
    for (SceneObject* root : roots) attachRoot(*root, scene);
    // An awake may itself load a scene at once, so the previous value is saved and put back rather
    // than reset to null.
    Scene* const outer = mPlacingScene;
    mPlacingScene = &scene;
    refreshActivation(roots);
    mPlacingScene = outer;
}

SceneObject* SceneManager::place(SceneObject* copy, const Placement& placement) {
    if (placement.name) copy->setName(*placement.name);
    Transform& t = copy->mTransform;
    if (placement.position) {
        if (placement.parent) {
            attachChild(*copy, placement.parent->sceneObject());
        } else {
            attachRoot(*copy, targetScene());
        }
        // Set after attaching, because the position and rotation are world values and depend on
        // the parent the copy now has.
        t.setPosition(*placement.position);
        t.setRotation(identityRotation());
    } else if (placement.parent && !placement.parent->sceneObject().mDestroyed) {
        attachChild(*copy, placement.parent->sceneObject());
    } else {
        attachRoot(*copy, targetScene());
    }
    // Awake and onEnable run inside this call, so the copy may already be destroyed or moved when
    // the observer check below is made.
    refreshActivation(*copy);
    // A tree a scene's own objects build under themselves as it loads is part of that load.
    const bool partOfLoad = mPlacingScene && placement.parent && copy->scene() == mPlacingScene;
    if (mObserver && !copy->isDestroyed() && !partOfLoad) mObserver->objectCreated(*copy);
    return copy;
}

SceneObject* SceneManager::instantiate(const Template& source, const Placement& placement) {
    if (!source.loaded()) {
        Log::error("[SceneManager] template '" + source.name() + "' did not load; nothing instantiated");
        return nullptr;
    }
    // One root goes in, so the front element is the whole copy. References resolve through the
    // template's own sources when it has them, otherwise through the library's.
    std::vector<SceneObject*> built = TreeBuilder::build(*this, {source.root()}, source.file(),
                                                         source.sources() ? *source.sources() : mLibrary.sources());
    return place(built.front(), placement);
}

SceneObject* SceneManager::instantiate(const SceneObject& source, const Placement& placement) {
    if (source.mDestroyed) {
        Log::warning("[SceneManager] cannot instantiate destroyed object '" + source.name() + "'");
        return nullptr;
    }
    return place(TreeBuilder::clone(*this, mRegistry, source), placement);
}

void SceneManager::loadScene(std::string_view name, LoadMode mode) {
    std::string error;
    // The name is checked now so that a bad one is logged at the call and queues nothing. The
    // parsed result is not kept; apply asks the library again.
    if (!mLibrary.scene(name, error)) {
        Log::error("[SceneManager] " + error);
        return;
    }
    mPending.push_back({std::string(name), true, mode, nullptr});
}

// Returns null when the scene cannot be loaded, so callers must test the result before waiting on
// it.
std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(std::string_view name, LoadMode mode) {
    std::string error;
    if (!mLibrary.scene(name, error)) {
        Log::error("[SceneManager] " + error);
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>(mOperationFrames);
    mPending.push_back({std::string(name), true, mode, operation});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    if (!getSceneByName(name)) return nullptr;
    auto operation = std::make_shared<SceneOperation>(mOperationFrames);
    // Only the name is queued. If that scene is gone by the time the change is applied, apply does
    // nothing and the operation is still marked done.
    mPending.push_back({std::string(name), false, LoadMode::Additive, operation});
    return operation;
}

// Bypasses mPending: the scene is built and its awakes have run when this returns true. On failure
// nothing that was loaded is touched.
bool SceneManager::loadSceneNow(std::string_view name, LoadMode mode, std::string& error) {
    if (!mLibrary.scene(name, error)) return false;
    apply({std::string(name), true, mode, nullptr});
    return true;
}

void SceneManager::applySceneChanges() {
    // Changes asked for while these apply (from awake, say) wait a frame.
    std::vector<PendingChange> pending = std::move(mPending);
    // A moved-from vector has no guaranteed content, so it is cleared before new requests are
    // added to it.
    mPending.clear();
    for (PendingChange& change : pending) {
        // An operation advances once per call; until it is ready the change goes back in the queue
        // for the next one. Changes without an operation apply straight away, so they can overtake
        // an earlier one that is still waiting.
        if (change.operation && !change.operation->advance()) {
            mPending.push_back(std::move(change));
            continue;
        }
        apply(change);
        if (change.operation) change.operation->markDone();
    }
}

void SceneManager::apply(const PendingChange& change) {
    if (!change.load) {
        if (Scene* scene = getSceneByName(change.scene)) unloadScene(*scene);
        return;
    }
    std::string error;
    // Looked up again because the library may have changed since the request. This happens before
    // any unloading, so a failed lookup leaves the current scenes in place.
    const std::vector<ObjectSpec>* roots = mLibrary.scene(change.scene, error);
    if (!roots) {
        Log::error("[SceneManager] " + error);
        return;
    }
    // Unloading only marks and detaches the old objects. Their onDisable and onDestroy wait for
    // releaseDestroyed, so they normally run after the awakes of the new scene.
    if (change.mode == LoadMode::Single) {
        while (!mScenes.empty()) unloadScene(*mScenes.front());
    }
    std::vector<SceneObject*> built =
        TreeBuilder::build(*this, *roots, "scenes/" + change.scene + ".json", mLibrary.sourcesOf(change.scene));
    Scene& scene = addLoadedScene(change.scene);
    // Set before the objects wake, so that in Single mode a parentless object created from an
    // awake lands in the new scene. An additive load keeps the present active scene, and such
    // objects go there.
    if (change.mode == LoadMode::Single || !mActiveScene) mActiveScene = &scene;
    Log::info("[SceneManager] loaded scene '" + change.scene + "'");
    placeBuiltScene(built, scene);
    if (mObserver) mObserver->sceneLoaded(scene);
}

// Links both directions and appends as the last sibling. The object must already be detached, or
// its old parent or scene would still list it. Activation is left to the caller.
void SceneManager::attachChild(SceneObject& object, SceneObject& parent) {
    object.mTransform.mParent = &parent.mTransform;
    parent.mTransform.mChildren.push_back(&object.mTransform);
    object.mTransform.markChanged();
}

// Only roots carry mScene; attachChild leaves it unset. A non-null mScene therefore marks a placed
// root, which refreshActivation relies on.
void SceneManager::attachRoot(SceneObject& object, Scene& scene) {
    object.mScene = &scene;
    scene.mRoots.push_back(&object);
}

// Removes the object from whichever list holds it, the parent's children or the scene's roots. Its
// own children stay linked, so the subtree moves as a whole.
void SceneManager::detach(SceneObject& object) {
    if (Transform* parent = object.mTransform.mParent) {
        std::erase(parent->mChildren, &object.mTransform);
        object.mTransform.mParent = nullptr;
        object.mTransform.markChanged();
    } else if (object.mScene) {
        std::erase(object.mScene->mRoots, &object);
        object.mScene = nullptr;
    }
}

int SceneManager::siblingIndex(const SceneObject& object) const {
    if (const Transform* parent = object.mTransform.mParent) {
        auto& list = parent->mChildren;
        return int(std::find(list.begin(), list.end(), &object.mTransform) - list.begin());
    }
    if (!object.mScene) return 0;
    auto& list = object.mScene->mRoots;
    return int(std::find(list.begin(), list.end(), &object) - list.begin());
}

// The item is removed first, so the index counts among the remaining siblings. In A, B, C, D,
// moving A to 2 gives B, C, A, D; an index of 9 is clamped to 3 and puts it last.
void SceneManager::setSiblingIndex(SceneObject& object, int index) {
    auto move = [index](auto& list, auto* item) {
        std::erase(list, item);
        const int clamped = std::clamp(index, 0, int(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (Transform* parent = object.mTransform.mParent) {
        move(parent->mChildren, &object.mTransform);
    } else if (object.mScene) {
        move(object.mScene->mRoots, &object);
    }
}

void SceneManager::reparent(SceneObject& object, SceneObject* parent, bool keepWorldPlacement) {
    if (object.mDestroyed) return;
    // Parenting an object to itself or below itself would close a loop, and the recursive walks
    // over children would not end.
    if (parent && (parent == &object || parent->mTransform.isChildOf(object.mTransform))) {
        Log::error("[SceneManager] cannot parent '" + object.name() + "' under its own descendant '" +
                   parent->name() + "'");
        return;
    }
    if (parent && parent->mDestroyed) {
        Log::warning("[SceneManager] cannot parent '" + object.name() + "' under a destroyed object");
        return;
    }
    Transform& t = object.mTransform;
    // World values and the scene are read before detach, which clears the parent and mScene they
    // depend on.
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    Scene* scene = object.scene();
    detach(object);
    if (parent) {
        attachChild(object, *parent);
    } else {
        attachRoot(object, scene ? *scene : targetScene());
    }
    if (keepWorldPlacement) {
        t.setPosition(position);
        t.setRotation(rotation);
        const Vector3 parentScale = parent ? parent->mTransform.lossyScale() : Vector3(1.0f);
        Vector3 local = scale;
        for (int axis = 0; axis < 3; ++axis) {
            // World scale is turned back into local scale per axis: a world scale of 6 under a
            // parent scale of 2 gives 3. Where the parent's axis is 0 there is nothing to divide
            // by, and the world value is used as the local one.
            if (parentScale[axis] != 0.0f) local[axis] = scale[axis] / parentScale[axis];
        }
        t.setLocalScale(local);
    }
    // The new parent may differ in activity from the old one, so the subtree can wake or go to
    // sleep here.
    refreshActivation(object);
}

void SceneManager::keepAcrossScenes(SceneObject& object) {
    if (object.mDestroyed) return;
    if (object.mTransform.mParent) {
        Log::warning("[SceneManager] keepAcrossScenes: '" + object.name() + "' is not a root; detached first");
        reparent(object, nullptr, true);
    }
    // Already kept: returning here preserves the object's place among the kept roots.
    if (object.mScene == mKept.get()) return;
    detach(object);
    attachRoot(object, *mKept);
}

void SceneManager::setActive(SceneObject& object, bool active) {
    // A destroyed object still records the flag, but no hook or pass is touched.
    if (object.mActiveSelf == active || object.mDestroyed) {
        object.mActiveSelf = active;
        return;
    }
    object.mActiveSelf = active;
    refreshActivation(object);
}

void SceneManager::refreshActivation(SceneObject& top) {
    SceneObject* const tops[] = {&top};
    refreshActivation(tops);
}

void SceneManager::refreshActivation(std::span<SceneObject* const> tops) {
    // Hooks run below can re-enter this function, so the list has to remain this call's own until
    // the last loop ends.
    auto changedLease = mObjectScratch.lease();
    std::vector<SceneObject*>& changed = *changedLease;
    auto collect = [&](auto& self, SceneObject& object, bool inherited) -> void {
        // Active in the hierarchy means the object's own flag and every ancestor's. If A is
        // switched on while its child B is off, only A is collected; B and everything under it
        // stay inactive.
        const bool want = inherited && object.mActiveSelf;
        if (want != object.mActiveInHierarchy) changed.push_back(&object);
        for (Transform* child : object.mTransform.mChildren) self(self, child->sceneObject(), want);
    };
    for (SceneObject* top : tops) {
        // A tree not yet placed in a scene stays inactive: nothing is awake
        // before the whole tree exists.
        const Transform* parent = top->mTransform.mParent;
        collect(collect, *top, parent ? parent->sceneObject().mActiveInHierarchy : top->mScene != nullptr);
    }
    // Every flag first, so the hooks below see the whole change (a scene's
    // first awake already finds its last object).
    for (SceneObject* object : changed) object->mActiveInHierarchy = !object->mActiveInHierarchy;
    // The passes are brought in line after all flags are set and before the first hook, so they do
    // not lag behind what the hooks see.
    for (SceneObject* object : changed) {
        for (auto& c : object->mComponents) mPasses.refresh(*c);
    }
    // Hooks may change the tree again; each object is re-checked before its turn.
    for (SceneObject* object : changed) {
        if (object->mDestroyed) continue;
        // Reads the current flag, not the one set above. If an earlier awake switched this object
        // off again, a nested call has handled it, and deactivate here finds nothing left to
        // notify.
        if (object->mActiveInHierarchy) {
            activate(*object);
        } else {
            deactivate(*object);
        }
    }
}

void SceneManager::activate(SceneObject& object) {
    auto components = mComponentScratch.lease();
    // Works on a copied list because a hook may add or destroy components. Destroyed ones stay
    // allocated until releaseDestroyed, so the pointers can still be tested.
    for (auto& c : object.mComponents) components->push_back(c.get());
    for (Component* c : *components) {
        // Awake runs once in a component's life and does not require it to be enabled. The
        // object's flag is read each time, since an awake can switch the object off.
        if (c->mDestroyed || c->mAwoken || !object.mActiveInHierarchy) continue;
        // Set before the hook so that a nested activation from inside awake does not wake the
        // component twice.
        c->mAwoken = true;
        mPasses.queueStart(*c);
        ComponentHooks::awake(*c);
    }
    // A second loop, so that every awake on this object comes before its first onEnable.
    // mEnableNotified keeps onEnable and onDisable strictly paired.
    for (Component* c : *components) {
        if (c->mDestroyed || !c->mEnabled || c->mEnableNotified || !c->mAwoken || !object.mActiveInHierarchy) continue;
        c->mEnableNotified = true;
        ComponentHooks::onEnable(*c);
    }
}

void SceneManager::deactivate(SceneObject& object) {
    auto components = mComponentScratch.lease();
    for (auto& c : object.mComponents) components->push_back(c.get());
    // Sequences stop for every component, even disabled ones, and before the first onDisable.
    for (Component* c : *components) mSequences.stopAll(*c);
    for (Component* c : *components) {
        if (c->mDestroyed || !c->mEnableNotified || object.mActiveInHierarchy) continue;
        c->mEnableNotified = false;
        ComponentHooks::onDisable(*c);
    }
}

Component& SceneManager::attachComponent(SceneObject& object, std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.mObject = &object;
    c.mSerial = mNextSerial++;
    c.mOrder = c.executionOrder();
    object.mComponents.push_back(std::move(owned));
    // The component is still owned by the object, but marked destroyed so that it receives no
    // hooks and is freed along with it.
    if (object.mDestroyed) {
        Log::warning("[SceneManager] component added to destroyed object '" + object.name() + "'");
        c.mDestroyed = true;
        c.invalidateRefs();
        return c;
    }
    // On an object that is not active, awake waits for activate, which picks up components whose
    // mAwoken is unset.
    if (object.mActiveInHierarchy) {
        c.mAwoken = true;
        mPasses.queueStart(c);
        ComponentHooks::awake(c);
        // Everything is tested again because awake may have destroyed or disabled the component or
        // switched the object off. It may also have toggled enabled, in which case setEnabled has
        // already sent onEnable.
        if (!c.mDestroyed && c.mEnabled && !c.mEnableNotified && object.mActiveInHierarchy) {
            c.mEnableNotified = true;
            ComponentHooks::onEnable(c);
        }
    }
    return c;
}

void SceneManager::setEnabled(Component& c, bool enabled) {
    if (c.mEnabled == enabled) return;
    c.mEnabled = enabled;
    mPasses.refresh(c);
    // While the object is inactive or the component not yet awake, only the flag and the passes
    // change; activate sends onEnable later if the component is still enabled.
    if (c.mDestroyed || !c.mAwoken || !c.mObject->mActiveInHierarchy) return;
    if (enabled && !c.mEnableNotified) {
        c.mEnableNotified = true;
        ComponentHooks::onEnable(c);
    } else if (!enabled && c.mEnableNotified) {
        c.mEnableNotified = false;
        ComponentHooks::onDisable(c);
    }
}

void SceneManager::destroy(Component& c) {
    if (c.mDestroyed) return;
    c.mDestroyed = true;
    mPasses.refresh(c);
    c.invalidateRefs();
    mSequences.stopAll(c);
    c.mObject->mTransform.markChanged();
    auto& list = c.mObject->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &c; });
    assert(it != list.end());
    // Ownership moves to the waiting list instead of the component being freed, because it may be
    // destroying itself from one of its own hooks. onDisable and onDestroy follow in
    // releaseDestroyed.
    mDestroyedComponents.push_back(std::move(*it));
    list.erase(it);
}

void SceneManager::markDestroyed(SceneObject& object) {
    object.mDestroyed = true;
    object.invalidateRefs();
    object.mTransform.markChanged();
    for (auto& c : object.mComponents) {
        c->mDestroyed = true;
        mPasses.refresh(*c);
        c->invalidateRefs();
        mSequences.stopAll(*c);
    }
    // Children are marked but remain linked, since releaseDestroyed walks down from the destroyed
    // root to find them.
    for (Transform* child : object.mTransform.mChildren) markDestroyed(child->sceneObject());
}

void SceneManager::destroy(SceneObject& object) {
    if (object.mDestroyed) return;
    // Reported before marking, so the observer gets an object that is still live and attached.
    // Only the top of the destroyed tree is reported.
    if (mObserver && !mUnloading) mObserver->objectDestroyed(object);
    markDestroyed(object);
    detach(object);
    mDestroyedRoots.push_back(&object);
}

void SceneManager::finalHooks(Component& c) {
    // Hooks mirror what the component received: onDisable only if an onEnable is outstanding,
    // onDestroy only after an awake. One that was never active gets neither.
    if (c.mEnableNotified) {
        c.mEnableNotified = false;
        ComponentHooks::onDisable(c);
    }
    if (c.mAwoken) ComponentHooks::onDestroy(c);
}

void SceneManager::releaseDestroyed() {
    // onDestroy may destroy more; repeat until nothing is left.
    while (!mDestroyedRoots.empty() || !mDestroyedComponents.empty()) {
        // Both lists are taken over first, so whatever the hooks destroy lands in the emptied
        // members and is handled in the next round.
        std::vector<std::unique_ptr<Component>> components = std::move(mDestroyedComponents);
        mDestroyedComponents.clear();
        std::vector<SceneObject*> roots = std::move(mDestroyedRoots);
        mDestroyedRoots.clear();

        for (auto& c : components) finalHooks(*c);
        // The trees are flattened before the object hooks run, parents ahead of children.
        std::vector<SceneObject*> doomed;
        for (SceneObject* root : roots) {
            auto collect = [&](SceneObject& o) {
                doomed.push_back(&o);
                return false;
            };
            depthFirst(*root, collect);
        }
        for (SceneObject* o : doomed) {
            for (auto& c : o->mComponents) finalHooks(*c);
        }
        // The passes are purged while the destroyed components still exist. Then the objects are
        // erased, and the singly destroyed components are freed as this round ends.
        mPasses.purgeDestroyed();
        for (SceneObject* o : doomed) mObjects.erase(o->id());
    }
}

SceneObject* SceneManager::findObject(std::string_view nameOrPath) const {
    // Any slash makes the text a path, so an object whose own name contains one is not found by
    // that name.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const std::vector<std::string_view> segments = splitPath(nameOrPath);
        auto fromRoots = [&](const Scene& scene) -> SceneObject* {
            for (SceneObject* root : scene.mRoots) {
                if (root->name() != segments[0]) continue;
                // The root has matched segment 0, so the walk starts at 1. If it fails, a later
                // root with the same name still gets its turn.
                if (SceneObject* found = walkPath(*root, segments, 1)) return found;
            }
            return nullptr;
        };
        for (const auto& scene : mScenes) {
            if (SceneObject* found = fromRoots(*scene)) return found;
        }
        return fromRoots(*mKept);
    }
    auto byName = [&](SceneObject& o) { return o.activeInHierarchy() && o.name() == nameOrPath; };
    auto search = [&](const Scene& scene) -> SceneObject* {
        for (SceneObject* root : scene.mRoots) {
            if (SceneObject* found = depthFirst(*root, byName)) return found;
        }
        return nullptr;
    };
    for (const auto& scene : mScenes) {
        if (SceneObject* found = search(*scene)) return found;
    }
    return search(*mKept);
}

std::vector<SceneObject*> SceneManager::findObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    auto collect = [&](SceneObject& o) {
        if (o.activeInHierarchy() && o.compareTag(tag)) found.push_back(&o);
        // Returning false keeps depthFirst going, so every match is collected.
        return false;
    };
    auto search = [&](const Scene& scene) {
        for (SceneObject* root : scene.mRoots) depthFirst(*root, collect);
    };
    for (const auto& scene : mScenes) search(*scene);
    search(*mKept);
    return found;
}

SceneObject* SceneManager::findObjectWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found = findObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

template <class Hook>
void SceneManager::dispatch(SceneObject& target, Hook hook) {
    if (target.mDestroyed || !target.mActiveInHierarchy) return;
    // The list is copied because hooks may add or remove components.
    auto components = mComponentScratch.lease();
    for (auto& c : target.mComponents) components->push_back(c.get());
    for (Component* c : *components) {
        // Tested before each call, since an earlier hook can disable or destroy a later component
        // or switch the object off. A component added meanwhile is not in the copy and misses this
        // event.
        if (!c->mDestroyed && c->mEnabled && c->mAwoken && target.mActiveInHierarchy) hook(*c);
    }
}

void SceneManager::sendTriggerEnter(SceneObject& target, Collider& other) {
    dispatch(target, [&](Component& c) { ComponentHooks::onTriggerEnter(c, other); });
}
void SceneManager::sendTriggerStay(SceneObject& target, Collider& other) {
    dispatch(target, [&](Component& c) { ComponentHooks::onTriggerStay(c, other); });
}
void SceneManager::sendTriggerExit(SceneObject& target, Collider& other) {
    dispatch(target, [&](Component& c) { ComponentHooks::onTriggerExit(c, other); });
}
void SceneManager::sendCollisionEnter(SceneObject& target, const Collision& collision) {
    dispatch(target, [&](Component& c) { ComponentHooks::onCollisionEnter(c, collision); });
}
void SceneManager::sendCollisionStay(SceneObject& target, const Collision& collision) {
    dispatch(target, [&](Component& c) { ComponentHooks::onCollisionStay(c, collision); });
}
void SceneManager::sendCollisionExit(SceneObject& target, const Collision& collision) {
    dispatch(target, [&](Component& c) { ComponentHooks::onCollisionExit(c, collision); });
}
void SceneManager::sendAnimatorMove(SceneObject& target, const AnimatorMove& move) {
    dispatch(target, [&](Component& c) { ComponentHooks::onAnimatorMove(c, move); });
}

void SceneManager::sendApplicationPause(bool paused) {
    // All objects are gathered before the first hook, which may rearrange the trees. Those
    // destroyed on the way remain allocated until releaseDestroyed, and dispatch skips them along
    // with inactive ones.
    std::vector<SceneObject*> targets;
    auto collect = [&](SceneObject& o) {
        targets.push_back(&o);
        return false;
    };
    for (const auto& scene : mScenes) {
        for (SceneObject* root : scene->mRoots) depthFirst(*root, collect);
    }
    for (SceneObject* root : mKept->mRoots) depthFirst(*root, collect);
    for (SceneObject* o : targets) {
        dispatch(*o, [&](Component& c) { ComponentHooks::onApplicationPause(c, paused); });
    }
}

}  // namespace engine
