/*
 * Checks how copies are built from template files and from live objects, and when the hooks of the
 * copies run. The fixture registers the component types, loads the Pip template and keeps a
 * journal open for the whole test, so a test clears it after its set-up when only later hooks
 * matter. The last test checks the same build-first order for a scene file, whose load takes
 * effect during a step.
 */
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "tests/engine/scene/hook_recorder.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::HookRecorder;
using testing::RecordInto;

// Notes whether its sibling "Star" could already be found in its awake.
class StarSeeker : public HookRecorder {
public:
    static void describe(FieldRegistrar<StarSeeker>& r) { r.field("mFriend", &StarSeeker::mFriend); }
    Ref<SceneObject> mFriend;

protected:
    void awake() override {
        // The base runs first so that the plain awake line stands before the line saying what was
        // found.
        HookRecorder::awake();
        note(sceneObject().manager().findObject("Star") ? "sees Star" : "no Star");
    }
};

class InstantiateTest : public testing::SceneFilesTest {
protected:
    InstantiateTest() {
        // Types are registered before getTemplate reads a file that names them, because an unknown
        // type name makes the file fail.
        engine.components().add<HookRecorder>("HookRecorder");
        engine.components().add<StarSeeker>("StarSeeker");
        write("templates", "Pip", R"({"root": {"name": "Pip", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
            "components": [{"type": "HookRecorder"}],
            "children": [{"name": "Eye", "components": [{"type": "HookRecorder"}]}]}})");
        pip = engine.library().getTemplate("Pip");
    }

    std::vector<std::string> journal;
    // Declared after the journal it points to: it is set up second and destroyed first, so the
    // shared pointer never outlasts the vector.
    RecordInto recording{journal};
    const Template* pip = nullptr;
};

TEST_F(InstantiateTest, WholeCopyIsBuiltThenAwakeAndEnableRunDepthFirstBeforeReturn) {
    SceneObject* copy = scenes.instantiate(*pip);
    ASSERT_NE(copy, nullptr);
    // Nothing has stepped yet, so these four hooks ran inside instantiate. Pip gets both of its
    // hooks before Eye gets its first.
    EXPECT_THAT(journal, ElementsAre("Pip:awake", "Pip:onEnable", "Eye:awake", "Eye:onEnable"));
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));  // (c) its own placement, no parent
    EXPECT_EQ(copy->transform().parent(), nullptr);
}

TEST_F(InstantiateTest, FourPlacements) {
    SceneObject& holder = scenes.createObject("Holder");
    holder.transform().setPosition(Vector3(10, 0, 0));

    // A given position replaces the template's placement as a whole: the 90 degree turn in Pip's
    // file is dropped too, leaving no rotation.
    SceneObject* atPosition = scenes.instantiate(*pip, {.position = Vector3(5, 5, 5)});
    EXPECT_EQ(atPosition->transform().position(), Vector3(5, 5, 5));
    EXPECT_EQ(atPosition->transform().rotation(), identityRotation());

    // With a parent and no position, the template's own placement is kept and read as local: (1,
    // 2, 3) under a holder at (10, 0, 0) ends up at (11, 2, 3).
    Placement asChild;
    asChild.parent = &holder.transform();
    SceneObject* child = scenes.instantiate(*pip, asChild);
    EXPECT_EQ(child->transform().parent(), &holder.transform());
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform().position(), Vector3(11, 2, 3));

    Placement named;
    named.name = "Pip2";
    EXPECT_EQ(scenes.instantiate(*pip, named)->name(), "Pip2");
    EXPECT_NE(scenes.findObject("Pip2"), nullptr);
}

TEST_F(InstantiateTest, InactiveTemplateRootGivesAnInactiveCopyAwakeOnFirstActivation) {
    write("templates", "Sleeper", R"({"root": {"name": "Sleeper", "active": false, "components": [{"type": "HookRecorder"}]}})");
    SceneObject* copy = scenes.instantiate(*engine.library().getTemplate("Sleeper"));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal.empty());
    copy->setActive(true);
    EXPECT_THAT(journal, ElementsAre("Sleeper:awake", "Sleeper:onEnable"));
}

TEST_F(InstantiateTest, LiveObjectCopiesFieldsAndMovesInnerReferencesToTheCopy) {
    SceneObject& outside = scenes.createObject("Outside");
    SceneObject& source = scenes.createObject("Source");
    SceneObject& part = scenes.createObject("Part", &source.transform());
    // Switched off before its seeker is added, so that seeker has not been awake when the copy is
    // made.
    part.setActive(false);
    auto& seeker = source.addComponent<StarSeeker>();
    // The two references differ in where they point: part lies inside the copied tree, so the copy
    // must point to the copied part, while outside lies beyond it and must stay the same object.
    seeker.mFriend = &part;
    auto& outward = part.addComponent<StarSeeker>();
    outward.mFriend = &outside;
    outward.setEnabled(false);
    journal.clear();

    SceneObject* copy = scenes.instantiate(source);
    ASSERT_NE(copy, nullptr);
    SceneObject& copiedPart = copy->transform().child(0).sceneObject();
    EXPECT_NE(&copiedPart, &part);
    EXPECT_FALSE(copiedPart.activeSelf());
    EXPECT_EQ(copy->getComponent<StarSeeker>()->mFriend.get(), &copiedPart);
    EXPECT_EQ(copiedPart.getComponent<StarSeeker>()->mFriend.get(), &outside);
    EXPECT_FALSE(copiedPart.getComponent<StarSeeker>()->enabled());
    // The copied part is inactive like its source, so its seeker notes nothing; the lines come
    // from the root's copy, which keeps the name Source.
    EXPECT_THAT(journal, ElementsAre("Source:awake", "Source:no Star", "Source:onEnable"));
}

TEST_F(InstantiateTest, UnregisteredComponentIsLeftOutOfALiveCopyWithAWarning) {
    // Never added to the engine's component types. The copy is still made, just without this
    // component.
    class Local : public Component {};
    LogCapture log;
    SceneObject& source = scenes.createObject("Source");
    source.addComponent<Local>();
    SceneObject* copy = scenes.instantiate(source);
    EXPECT_EQ(copy->componentCount(), 0);
    EXPECT_TRUE(log.contains("is not registered and cannot be copied"));
}

TEST_F(InstantiateTest, SceneLoadBuildsEveryObjectBeforeTheFirstAwakeAndStartsAfterAllAwakes) {
    write("scenes", "Field", R"({"objects": [
        {"name": "Seeker", "components": [{"type": "StarSeeker", "fields": {"mFriend": "object:Star"}}]},
        {"name": "Star", "components": [{"type": "HookRecorder"}]}]})");
    scenes.loadScene("Field");
    EXPECT_EQ(scenes.findObject("Star"), nullptr);  // applied in the background phase
    engine.step();
    // Star comes after Seeker in the file, yet Seeker's awake finds it, so both objects existed
    // before the first hook ran.
    EXPECT_THAT(journal, ElementsAre("Seeker:awake", "Seeker:sees Star", "Seeker:onEnable", "Star:awake",
                                     "Star:onEnable"));
    EXPECT_EQ(scenes.findObject("Seeker")->getComponent<StarSeeker>()->mFriend.get(), scenes.findObject("Star"));
    journal.clear();
    // No start came in the step that applied the load; both come here. Each pass covers both
    // objects before the next pass begins.
    engine.step();
    EXPECT_THAT(journal, ElementsAre("Seeker:start", "Star:start", "Seeker:fixedUpdate", "Star:fixedUpdate",
                                     "Seeker:update", "Star:update", "Seeker:lateUpdate", "Star:lateUpdate"));
}

}  // namespace
}  // namespace engine
