/*
 * Drives the scene manager through real JSON scene files and checks which objects exist, where
 * they live and what gets reported. The fixture writes the scenes into its temporary folder, the
 * tests load them by name, and lookups by path or tag then show the result. Loads come in two
 * kinds: the fixture's load() has its effect before it returns, while queued and asynchronous ones
 * need engine.step() calls before anything changes. Objects in the kept set live outside the
 * loaded scenes, which is why they survive a single load and are searched last.
 */
#include "engine/base/log.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_observer.h"
#include "engine/scene/template.h"
#include "engine/sequence/sequence.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SceneManagerTest : public testing::SceneFilesTest {
protected:
    // CameraBase is in both Title and Stage on purpose, so a lookup by that name shows which scene
    // was searched first. Only Title's has a Cam child and only Stage's has the MainCamera tag.
    SceneManagerTest() {
        write("scenes", "Title", R"({"objects": [{"name": "Logo"}, {"name": "CameraBase", "children": [{"name": "Cam"}]}]})");
        write("scenes", "Stage", R"({"objects": [{"name": "Field"}, {"name": "CameraBase", "tag": "MainCamera"}]})");
        write("scenes", "Hud", R"({"objects": [{"name": "Score"}]})");
    }
    // The ASSERT needs a void function and leaves only this helper when it fails, so the calling
    // test goes on after a failed load.
    void load(const char* name, LoadMode mode = LoadMode::Single) {
        std::string error;
        ASSERT_TRUE(scenes.loadSceneNow(name, mode, error)) << error;
    }
};

// Counts the frames its sequence has lived through, which makes a lost or restarted sequence
// visible as a wrong number.
class Ticker : public Component {
public:
    int ticks = 0;
    Sequence seq_Tick() {
        for (;;) {
            co_await wait::frame();
            ++ticks;
        }
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneButKeptObjectsSurvive) {
    load("Title");
    SceneObject& manager = scenes.createObject("_Manager");
    auto& ticker = manager.addComponent<Ticker>();
    auto handle = ticker.startSequence(ticker.seq_Tick());
    scenes.keepAcrossScenes(manager);

    scenes.loadScene("Stage");
    EXPECT_NE(scenes.findObject("Logo"), nullptr);  // applied after the late hooks
    engine.step();
    EXPECT_EQ(scenes.findObject("Logo"), nullptr);
    EXPECT_NE(scenes.findObject("Field"), nullptr);
    EXPECT_EQ(scenes.findObject("_Manager"), &manager);
    EXPECT_EQ(scenes.activeScene()->name(), "Stage");
    EXPECT_EQ(scenes.sceneCount(), 1);
    engine.step();
    EXPECT_FALSE(handle.isDone());
    // The start call only reaches the first wait, so ticks is still 0 there. Each of the two steps
    // then adds one, including the step that swaps the scenes.
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(SceneManagerTest, KeepingAChildDetachesItWithAWarning) {
    load("Title");
    LogCapture log;
    SceneObject& cam = *scenes.findObject("CameraBase/Cam");
    // Cam sits under CameraBase, so it has to leave its parent before it can be a root of the kept
    // scene.
    scenes.keepAcrossScenes(cam);
    EXPECT_EQ(cam.transform().parent(), nullptr);
    EXPECT_EQ(cam.scene(), &scenes.keptScene());
    EXPECT_TRUE(log.contains("[SceneManager] keepAcrossScenes: 'Cam' is not a root"));
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnloadWithOperations) {
    load("Stage");
    // Spreads an operation over three steps: after two of them progress is 2/3 and Score does not
    // exist yet, and the third brings it in.
    scenes.setOperationFrames(3);
    auto loading = scenes.loadSceneAsync("Hud", LoadMode::Additive);
    ASSERT_NE(loading, nullptr);
    engine.step();
    engine.step();
    EXPECT_FALSE(loading->isDone());
    EXPECT_NEAR(loading->progress(), 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(scenes.findObject("Score"), nullptr);
    engine.step();
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(loading->progress(), 1.0f);
    EXPECT_NE(scenes.findObject("Score"), nullptr);
    EXPECT_NE(scenes.findObject("Field"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.activeScene()->name(), "Stage");

    auto unloading = scenes.unloadSceneAsync("Hud");
    ASSERT_NE(unloading, nullptr);
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_TRUE(unloading->isDone());
    EXPECT_EQ(scenes.findObject("Score"), nullptr);
    EXPECT_EQ(scenes.getSceneByName("Hud"), nullptr);
    EXPECT_EQ(scenes.unloadSceneAsync("Hud"), nullptr);  // not loaded: nothing to wait for
}

TEST_F(SceneManagerTest, LookupsSearchScenesInLoadOrderThenTheKeptSet) {
    load("Title");
    load("Stage", LoadMode::Additive);
    // Made in Title, the active scene, then moved to the kept set. Stage has a Field too, and that
    // one must win while it is active.
    SceneObject& kept = scenes.createObject("Field");
    scenes.keepAcrossScenes(kept);

    EXPECT_EQ(scenes.findObject("CameraBase")->scene()->name(), "Title");
    EXPECT_EQ(scenes.findObject("Field")->scene()->name(), "Stage");
    EXPECT_EQ(scenes.findObject("CameraBase/Cam")->name(), "Cam");
    EXPECT_EQ(scenes.findObject("Cam/CameraBase"), nullptr);
    EXPECT_EQ(scenes.findObject("Title/CameraBase"), nullptr);  // paths start at a root object
    // The second root in Stage's file is the CameraBase with the MainCamera tag.
    EXPECT_EQ(scenes.mainCamera(), scenes.getSceneByName("Stage")->roots()[1]);

    scenes.findObject("Field")->setActive(false);
    EXPECT_EQ(scenes.findObject("Field"), &kept);  // active objects only
    // Hiding Title's CameraBase hides Cam beneath it as well, and Stage's CameraBase has no such
    // child, so the path finds nothing while the bare name falls through to Stage.
    scenes.findObject("CameraBase")->setActive(false);
    EXPECT_EQ(scenes.findObject("CameraBase/Cam"), nullptr);
    EXPECT_EQ(scenes.findObject("CameraBase")->scene()->name(), "Stage");
}

TEST_F(SceneManagerTest, RuntimeObjectsWithoutAParentGoIntoTheActiveScene) {
    load("Title");
    load("Hud", LoadMode::Additive);
    EXPECT_EQ(scenes.createObject("A").scene()->name(), "Title");
    scenes.setActiveScene(*scenes.getSceneByName("Hud"));
    EXPECT_EQ(scenes.createObject("B").scene()->name(), "Hud");
}

TEST_F(SceneManagerTest, LoadingAMissingSceneIsRefusedWithALogLine) {
    LogCapture log;
    scenes.loadScene("Nowhere");
    EXPECT_EQ(scenes.loadSceneAsync("Nowhere"), nullptr);
    // Steps once so that a load queued in spite of the refusal would show up in the scene count.
    engine.step();
    EXPECT_TRUE(log.contains("[SceneManager] scenes/Nowhere.json: not found"));
    EXPECT_EQ(scenes.sceneCount(), 0);
}

TEST_F(SceneManagerTest, TagsAreFoundOnActiveObjectsOnly) {
    load("Stage");
    SceneObject& a = scenes.createObject("A");
    SceneObject& b = scenes.createObject("B");
    a.setTag("ItemCandy");
    b.setTag("ItemCandy");
    b.setActive(false);
    EXPECT_THAT(scenes.findObjectsWithTag("ItemCandy"), ::testing::ElementsAre(&a));
}

// Builds copies of "Leaf" as it wakes: one under itself, one as a root.
class Grower : public Component {
protected:
    void awake() override {
        const Template& leaf = *sceneObject().manager().library().getTemplate("Leaf");
        (void)sceneObject().manager().instantiate(leaf, {.parent = &transform(), .name = "Grown"});
        (void)sceneObject().manager().instantiate(leaf, {.name = "Loose"});
    }
};

// Puts both kinds of event into one list, so their order relative to each other can be checked.
class CreationLog : public SceneObserver {
public:
    void sceneLoaded(const Scene& scene) override { lines.push_back("loaded " + scene.name()); }
    void objectCreated(const SceneObject& object) override { lines.push_back("created " + object.name()); }
    std::vector<std::string> lines;
};

TEST_F(SceneManagerTest, WhatALoadingScenesObjectsGrowUnderThemselvesIsPartOfTheLoad) {
    // The type name must be registered before Garden is loaded, and Leaf must be on disk before a
    // Grower wakes, because awake() dereferences the template straight away.
    engine.components().add<Grower>("Grower");
    write("templates", "Leaf", R"({"root": {"name": "Leaf"}})");
    write("scenes", "Garden", R"({"objects": [{"name": "Bed", "components": [{"type": "Grower"}]}]})");
    CreationLog log;
    scenes.setObserver(&log);
    load("Garden");
    SceneObject& later = scenes.createObject("Later");
    later.addComponent<Grower>();
    // The observer is a local that dies before the fixture's engine, so it is detached first.
    scenes.setObserver(nullptr);
    // During the load, Bed and the Grown copy under it are covered by "loaded Garden", while the
    // root Loose is reported by itself, ahead of that line. Later is made outside a load, so both
    // of its copies are reported singly.
    EXPECT_THAT(log.lines, ::testing::ElementsAre("created Loose", "loaded Garden", "created Later", "created Grown",
                                                  "created Loose"));
    EXPECT_NE(scenes.findObject("Bed/Grown"), nullptr);
}

}  // namespace
}  // namespace engine
