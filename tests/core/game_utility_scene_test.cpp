/*
 * Covers the helpers that find or create scene objects by name and those that act after a delay.
 * The first fixture gives the tests an engine and a short way to make objects; they then compare
 * scene-wide lookups, which see active objects, with lookups below a parent, which also see
 * inactive ones. The second fixture adds a host, whose component runs the delayed sequences, and a
 * target to hide. Time there moves by engine.step(), 1/60 s a frame, so delays are checked as
 * frame counts.
 */
#include "core/game_utility_scene.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using namespace GameUtility;
using engine::SceneObject;

// Empty types that differ by class alone: Marker is searched for, Other is the one that is
// missing, and Caller runs sequences.
class Marker : public engine::Component {};
class Other : public engine::Component {};
class Caller : public engine::Component {};

class GameUtilityScene : public ::testing::Test {
protected:
    engine::Engine engine;
    // Refers into the engine, so it has to be declared after it.
    engine::SceneManager& scenes = engine.scenes();

    SceneObject& make(const char* name, SceneObject* parent = nullptr) {
        return scenes.createObject(name, parent ? &parent->transform() : nullptr);
    }
};

TEST_F(GameUtilityScene, SceneWideFindSkipsInactiveObjects) {
    SceneObject& hub = make("World");
    Marker& marker = hub.addComponent<Marker>();
    SceneObject& hidden = make("Hidden");
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    SceneObject& child = make("Child", &hub);
    Marker& childMarker = child.addComponent<Marker>();

    EXPECT_EQ(findComponent<Marker>(scenes, "World"), &marker);
    // A slash in the name leads from an object to its child.
    EXPECT_EQ(findComponent<Marker>(scenes, "World/Child"), &childMarker);
    EXPECT_EQ(findComponent<Marker>(scenes, "Hidden"), nullptr);
    EXPECT_EQ(findComponent<Marker>(scenes, "Nobody"), nullptr);
    EXPECT_EQ(findComponent<Other>(scenes, "World"), nullptr) << "found object without a T";
    EXPECT_EQ(findComponentIfAny<Marker>(scenes, "World"), &marker);

    scenes.destroy(hub);
    EXPECT_EQ(findComponent<Marker>(scenes, "World"), nullptr) << "destroyed objects leave the lookups at once";
}

TEST_F(GameUtilityScene, FindBelowAParentFindsInactiveChildren) {
    SceneObject& parent = make("Rail");
    SceneObject& body = make("Body", &parent);
    SceneObject& arm = make("Arm", &body);
    Marker& armMarker = arm.addComponent<Marker>();
    // This also makes Arm inactive in the hierarchy, though Arm itself was not switched off.
    body.setActive(false);

    EXPECT_EQ(findComponent<Marker>(parent.transform(), "Body/Arm"), &armMarker);
    EXPECT_EQ(findChildComponent<Marker>(parent.transform(), "Body/Arm"), &armMarker);
    // Each part of a path is matched one level down. Arm is a grandchild, so its bare name finds
    // nothing.
    EXPECT_EQ(findComponent<Marker>(parent.transform(), "Arm"), nullptr) << "direct children only";
    EXPECT_EQ(findComponent<Marker>(parent.transform(), "Body"), nullptr) << "child without a T";
    EXPECT_EQ(findComponent<Marker>(scenes, "Rail/Body/Arm"), nullptr) << "scene-wide stays active-only";
}

TEST_F(GameUtilityScene, FindOrCreateMakesOnceAndLeavesFoundObjectsAlone) {
    Marker* first = findOrCreate<Marker>(scenes, "SoundPlayer", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject().name(), "SoundPlayer");
    EXPECT_EQ(findOrCreate<Marker>(scenes, "SoundPlayer", false), first);
    // The last argument asks for an object kept in keptScene, but it applies just to new objects:
    // the one found here stays in its scene.
    EXPECT_EQ(findOrCreateObject<Marker>(scenes, "SoundPlayer", true), first);
    EXPECT_NE(first->sceneObject().scene(), &scenes.keptScene()) << "a found object is not marked";

    SceneObject& plain = make("Plain");
    // The name is taken by an object without a Marker, so the result is null and nothing new is
    // made. Callers must handle null even though the helper creates objects.
    EXPECT_EQ(findOrCreate<Marker>(scenes, "Plain", false), nullptr);
    EXPECT_EQ(plain.componentCount(), 0) << "a found object gets no T";

    // The search inside is the scene-wide one, which skips inactive objects, so hiding an object
    // can lead to two of the same name.
    first->sceneObject().setActive(false);
    Marker* second = findOrCreate<Marker>(scenes, "SoundPlayer", true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "an inactive namesake is not found, so another is made";
    EXPECT_EQ(second->sceneObject().scene(), &scenes.keptScene());
}

TEST_F(GameUtilityScene, FindOrCreateFromACopyNamesTheCopy) {
    engine.components().add<Marker>("Marker");
    SceneObject& source = make("pfLoadingPanel");
    source.addComponent<Marker>();
    make("Icon", &source);

    Marker* made = findOrCreate<Marker>(scenes, "LoadingPanel", source, true);
    ASSERT_NE(made, nullptr);
    SceneObject& copy = made->sceneObject();
    EXPECT_NE(&copy, &source);
    // The copy takes the name asked for, not the source's. Without that the next call would not
    // find it and would make another.
    EXPECT_EQ(copy.name(), "LoadingPanel");
    EXPECT_NE(copy.transform().find("Icon"), nullptr) << "children come along";
    EXPECT_EQ(copy.scene(), &scenes.keptScene());
    EXPECT_EQ(findOrCreate<Marker>(scenes, "LoadingPanel", source, true), made) << "the renamed copy is found";
    EXPECT_EQ(findOrCreate<Other>(scenes, "Other", source, false), nullptr) << "a copy without a T";
}

TEST_F(GameUtilityScene, FindOrCreateFromAnUnloadedTemplateGivesNothing) {
    engine::LogCapture log;
    // Made directly from a name instead of through the library, so it has no content to copy.
    const engine::Template ghost("Ghost");
    EXPECT_EQ(findOrCreate<Marker>(scenes, "Ghost", ghost, false), nullptr);
    EXPECT_TRUE(log.contains("[SceneManager] template 'Ghost' did not load"));
    // The failed creation leaves no empty object behind under that name.
    EXPECT_EQ(scenes.findObject("Ghost"), nullptr);
}

class GameUtilityDelayed : public GameUtilityScene {
protected:
    // The sequence runs on the host, apart from the target, so hiding the target does not stop the
    // component that is running it.
    SceneObject& host = make("Host");
    Caller& caller = host.addComponent<Caller>();
    SceneObject& target = make("Effect");

    // Frames stepped until the target hides, up to a limit.
    int framesUntilHidden(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.step();
            if (!target.activeSelf()) return frame;
        }
        // Frames are counted from 1, so -1 cannot be mistaken for a result.
        return -1;
    }
};

TEST_F(GameUtilityDelayed, DeactivateAfterHidesOnTheFirstFrameAtTheDelay) {
    engine::SequenceHandle run = caller.startSequence(deactivateAfter(caller, target, 0.4f));
    EXPECT_TRUE(target.activeSelf()) << "starting only begins the wait";
    // 24 / 60 = 0.4, so the target hides on the frame that reaches the delay, not on the one after
    // it.
    EXPECT_EQ(framesUntilHidden(100), 24) << "0.4 s at 60 frames a second";
    EXPECT_TRUE(run.isDone());
}

TEST_F(GameUtilityDelayed, NothingHappensWhileTheTimeScaleIsZero) {
    // The wait counts scaled time. 120 frames at scale 0 add nothing to it, so afterwards the full
    // 0.1 s, 6 frames, is still to come.
    engine.clock().setTimeScale(0.0f);
    (void)caller.startSequence(deactivateAfter(caller, target, 0.1f));
    EXPECT_EQ(framesUntilHidden(120), -1);
    engine.clock().setTimeScale(1.0f);
    EXPECT_EQ(framesUntilHidden(100), 6);
}

TEST_F(GameUtilityDelayed, ZeroDelayStillWaitsOneFrame) {
    int calls = 0;
    (void)caller.startSequence(invokeAfter(caller, [&calls] { ++calls; }, 0.0f));
    EXPECT_EQ(calls, 0);
    engine.step();
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_EQ(calls, 1) << "acts once";
}

TEST_F(GameUtilityDelayed, CancelledByStoppingOrDisablingTheCaller) {
    int calls = 0;
    (void)caller.startSequence(delayedCall(caller, [&calls] { ++calls; }, 0.1f));
    (void)caller.startSequence(deactivateAfter(caller, target, 0.1f));
    // One frame of the six passes first, so the sequences are stopped in the middle of their wait.
    engine.step();
    caller.stopAllSequences();
    // 30 frames are 0.5 s, well beyond the 0.1 s delay.
    EXPECT_EQ(framesUntilHidden(30), -1);

    (void)caller.startSequence(invokeAfter(caller, [&calls] { ++calls; }, 0.1f));
    (void)caller.startSequence(deactivateAfter(caller, target, 0.1f));
    // Disabling the component alone is enough to cancel; its object stays active.
    caller.setEnabled(false);
    EXPECT_EQ(framesUntilHidden(30), -1);
    // Checked once for both rounds, the stopped one and the disabled one.
    EXPECT_EQ(calls, 0);
}

TEST_F(GameUtilityDelayed, ADestroyedTargetIsLeftBe) {
    (void)caller.startSequence(deactivateAfter(caller, target, 0.1f));
    scenes.destroy(target);
    // Ten frames run past the sixth, on which the sequence would have hidden the target.
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_TRUE(caller.enabled());
}

}  // namespace
}  // namespace tw
