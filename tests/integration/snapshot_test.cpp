/*
 * Drives the snapshot screen directly, without the HUD's button: open() prepares the stage once,
 * then calls invoke() and a first update(); frame() steps the engine and updates the screen;
 * close() calls finish(). The fixture stops and restores game time itself around these calls.
 * Buttons are pressed with enablePress() and touches come from short scripts, while results are
 * read from the object's child transforms, the log and the recorded shares. A test must call
 * open() before part(), button() or frame(), since these use the pointers it fills.
 */
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "ball/rumblet_manager.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/platform/share.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/file_store.h"
#include "screens/snapshot_utility.h"
#include "screens/ui_snapshot.h"
#include "tests/integration/stage_map_fixture.h"
#include "ui/ui_button_ex.h"

#include <filesystem>

namespace tw {
namespace {

// A stage whose party is Pip (selected) in place 0, Kero in 2 and Usa in
// 4, their models all Pip's; Kero wears a hat on its back, Usa wings.
class SnapshotTest : public testing::StageMapTest {
protected:
    // The scripts' touches are in pixels of this screen: 320 568 is its centre and x 639 its right
    // edge.
    SnapshotTest() { engine::Input::setScreenSize(640, 1136); }

    UISnapshot& open() {
        // Done at the first opening only. Later ones use the same world and the same screen
        // object, so a test can check what lasts from one opening to the next.
        if (!hub) {
            hub = &load(stage(12));
            EXPECT_TRUE(stepUntil([this] { return log.contains("starts: theme"); }));
            RumbletManager& models = *hub->getRumbletManager();
            const engine::Template* pip = engine.library().getTemplate("Pip");
            for (const RumbletID id : {RumbletID::Kero, RumbletID::Usa}) models.RumbletList[std::size_t(id)] = pip;
            models.DecorList[std::size_t(DecorID::Hat_Crown)] = engine.library().getTemplate("PresentBox00");
            models.DecorList[std::size_t(DecorID::AngelWing)] = engine.library().getTemplate("PresentBox01");
            SequenceData& seq = progress();
            // Places 1 and 3 are emptied to leave gaps: button Chara00 stands for place 1, so only
            // Chara01 and Chara03 have a member to add.
            seq.changeMember(1, std::nullopt);
            seq.changeMember(2, RumbletManager::GetData(RumbletID::Kero));
            seq.changeMember(3, std::nullopt);
            seq.changeMember(4, RumbletManager::GetData(RumbletID::Usa));
            seq.setDecoration(2, DecorID::Hat_Crown);
            seq.setDecoration(4, DecorID::AngelWing);
            seq.setLastSelected(0);
            snapshot = GameUtility::findOrCreate<UISnapshot>(engine.scenes(), "SnapshotObj",
                                                             *engine.library().getTemplate("SnapshotObj"), true);
            step();
        }
        engine::Time::setTimeScale(0.0f);
        snapshot->invoke(*hub);
        EXPECT_TRUE(snapshot->update(*hub));
        return *snapshot;
    }
    // One paused frame of the open screen.
    bool frame() {
        step();
        // True while the screen stays open; the frame that takes a Back press gives false, and the
        // caller then has to call close().
        return snapshot->update(*hub);
    }
    void close() {
        snapshot->finish(*hub);
        engine::Time::setTimeScale(1.0f);
    }
    // Paths start below SnapshotObj and must name a child that exists, as the result is
    // dereferenced. button() adds the UISnapshot part itself.
    engine::Transform& part(std::string_view path) { return *snapshot->transform().find(path); }
    UIButtonEX& button(std::string_view path) { return *part("UISnapshot/" + std::string(path)).sceneObject().getComponent<UIButtonEX>(); }
    bool showing(std::string_view path) { return part(path).sceneObject().activeInHierarchy(); }
    // Counts hidden models too, which is how a test can tell a model that was kept from one built
    // again.
    int models() { return part("RumbletsBase").childCount(); }
    float pitch() {
        const float x = engine::eulerAngles(part("CameraBase").localRotation()).x;
        // Euler angles may come back as 0 to 360, so a view tilted just below level reads 350.
        // This makes it -10, and a comparison with the starting 8 then works.
        return x > 180.0f ? x - 360.0f : x;
    }

    World* hub = nullptr;
    UISnapshot* snapshot = nullptr;
};

TEST_F(SnapshotTest, ThePanelMapsButtonsToPlacesAndModelsAreBuiltOnce) {
    UISnapshot& screen = open();
    EXPECT_TRUE(showing("UISnapshot"));
    EXPECT_FALSE(ball()->getComponent<engine::Renderer>()->enabled()) << "the ball hides";
    EXPECT_FALSE(part("UISnapshot/Footer/CharaAdd/Chara00").sceneObject().activeSelf()) << "place 1 is empty";
    EXPECT_TRUE(part("UISnapshot/Footer/CharaAdd/Chara01").sceneObject().activeSelf());
    EXPECT_FALSE(part("UISnapshot/Footer/CharaAdd/Chara02").sceneObject().activeSelf());
    EXPECT_TRUE(part("UISnapshot/Footer/CharaAdd/Chara03").sceneObject().activeSelf());
    EXPECT_EQ(models(), 1) << "the selected member only";

    button("Footer/CharaButton").enablePress();
    ASSERT_TRUE(frame());
    button("Footer/CharaButton").disablePress();
    // Each line gives an action, a frame, a finger and a position: finger 0 goes down at the
    // centre in frame 1 and lifts in frame 2, so two calls of frame() play it out.
    script("down 1 0 320 568\nup 2 0");
    button("Footer/CharaAdd/Chara01").enablePress();  // place 2: Kero
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    button("Footer/CharaAdd/Chara03").enablePress();  // place 4: Usa
    script("down 1 0 320 568\nup 2 0");
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    ASSERT_EQ(models(), 3);
    EXPECT_TRUE(log.contains("[UISnapshot] Kero joins the picture"));

    // Models are children in the order they joined: Pip is 0, Kero 1 and Usa 2.
    const engine::Transform& kero = part("RumbletsBase").child(1);
    const engine::Transform& usa = part("RumbletsBase").child(2);
    EXPECT_EQ(kero.sceneObject().layer(), 15);
    ASSERT_EQ(kero.childCount() > 0, true);
    // The decoration is the model's last child, and its scale is the radius of its wearer's ball
    // size.
    const engine::Transform& hat = kero.child(kero.childCount() - 1);
    EXPECT_FLOAT_EQ(hat.localScale().x, CharaRecord::getRadius(RumbletManager::GetData(RumbletID::Kero).size));
    // 280 is 360 - 80, a tilt of -80 degrees about x.
    EXPECT_NEAR(engine::eulerAngles(hat.localRotation()).x, 280.0f, 0.01f) << "a back hat tilts";
    const engine::Transform& wings = usa.child(usa.childCount() - 1);
    // Compared as one angle between rotations, because an Euler angle near zero could also read as
    // almost 360.
    EXPECT_NEAR(engine::angleBetween(wings.localRotation(), engine::identityRotation()), 0.0f, 0.01f);
    EXPECT_LT(kero.position().y, part("CameraBase").position().y + 0.01f) << "dropped to the ground";

    close();
    open();
    // The reference to Kero's model, used again below, stays good because reopening keeps the
    // models.
    EXPECT_EQ(models(), 3) << "a second opening builds nothing";
    EXPECT_TRUE(part("RumbletsBase").child(0).sceneObject().activeSelf());
    EXPECT_FALSE(kero.sceneObject().activeSelf()) << "added members wait hidden";
    (void)screen;
}

TEST_F(SnapshotTest, AMemberWithoutAModelStaysOutUntilItsModelIsThere) {
    open();
    RumbletManager& loaded = *hub->getRumbletManager();
    // Emptied after open(), whose first call fills this entry with Pip's template.
    loaded.RumbletList[std::size_t(RumbletID::Kero)] = nullptr;
    button("Footer/CharaButton").enablePress();
    ASSERT_TRUE(frame());
    button("Footer/CharaButton").disablePress();
    script("down 1 0 320 568\nup 2 0");
    button("Footer/CharaAdd/Chara01").enablePress();
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    EXPECT_EQ(models(), 1);
    EXPECT_TRUE(log.contains("[UISnapshot] no model of Kero is loaded: it stays out"));

    loaded.RumbletList[std::size_t(RumbletID::Kero)] = engine.library().getTemplate("Pip");
    script("down 1 0 320 568\nup 2 0");
    button("Footer/CharaAdd/Chara01").enablePress();
    ASSERT_TRUE(frame());
    // The failed try must not mark the place as built. The count goes from 1, the selected member,
    // to 2.
    EXPECT_EQ(models(), 2) << "tried again, not taken as built";
}

TEST_F(SnapshotTest, OrbitZoomResetAndFiltersWhilePausedThenTheBallCameraGrades) {
    UISnapshot& screen = open();
    EXPECT_NEAR(pitch(), 8.0f, 0.01f);
    // Three moves of 20 pixels up the screen, 60 in all, then a lift: five events for the five
    // frames below.
    script("down 1 0 320 500\nmove 2 0 320 520\nmove 3 0 320 540\nmove 4 0 320 560\nup 5 0");
    for (int f = 0; f < 5; ++f) ASSERT_TRUE(frame());
    const float afterDrag = pitch();
    EXPECT_LT(afterDrag, 8.0f) << "dragging up tilts the view";
    ASSERT_TRUE(frame());
    // The finger lifted in the fifth frame, so this further turn comes from speed left over. Game
    // time is at scale zero, so the movement can't depend on scaled time.
    EXPECT_LT(pitch(), afterDrag) << "the orbit glides on";

    const float z = part("CameraBase/Camera").localPosition().z;
    script("down 1 0 639 100");
    button("Footer/Zoombar/ZoomButton").enablePress();
    for (int f = 0; f < 30; ++f) ASSERT_TRUE(frame());
    // 1.5 in 30 frames is 3 a second, or 0.05 a frame at 60 frames a second, so the tolerance
    // allows for about one frame more or less. From -5 this gives -3.5; 90 frames more would add
    // 4.5, but the camera stops at -2.
    EXPECT_NEAR(part("CameraBase/Camera").localPosition().z, std::min(z + 1.5f, -2.0f), 0.06f) << "half a second";
    for (int f = 0; f < 90; ++f) ASSERT_TRUE(frame());
    EXPECT_FLOAT_EQ(part("CameraBase/Camera").localPosition().z, -2.0f);
    script("up 1 0");
    button("Footer/Zoombar/ZoomButton").disablePress();
    ASSERT_TRUE(frame());

    auto* effect = part("CameraBase/Camera").sceneObject().getComponent<engine::ColorGradingEffect>();
    std::vector<PhotoFilter> seen;
    // With no pack bought the cycle is None and ten filters: the tenth press, seen[9], gives the
    // last of them and the eleventh returns to None.
    for (int press = 0; press < 11; ++press) {
        button("Header/FilterButton").enablePress();
        ASSERT_TRUE(frame());
        seen.push_back(screen.getCurrentFilter());
    }
    EXPECT_EQ(seen.front(), PhotoFilter::Bleach);
    EXPECT_EQ(seen[9], PhotoFilter::Vivid);
    EXPECT_EQ(seen.back(), PhotoFilter::None) << "no filter pack bought";
    EXPECT_FLOAT_EQ(effect->blend(), 1.0f);
    // With both bits set, twenty presses from None no longer wrap at the eleventh but reach the
    // twentieth filter, whose lookup texture has the same index, 20.
    progress().mShopFlags = 1 | 2;
    for (int press = 0; press < 20; ++press) {
        button("Header/FilterButton").enablePress();
        ASSERT_TRUE(frame());
    }
    EXPECT_EQ(screen.getCurrentFilter(), PhotoFilter::Robot);
    // Blend runs opposite to what one might expect: 1 goes with no filter and 0 with a chosen one.
    EXPECT_FLOAT_EQ(effect->blend(), 0.0f);
    EXPECT_EQ(effect->lookupTexture(), screen.FilterCollection[20]);

    button("Header/ResetButton").enablePress();
    ASSERT_TRUE(frame());
    // Reset puts back three things together: the filter, the tilt and the camera's distance.
    EXPECT_EQ(screen.getCurrentFilter(), PhotoFilter::None);
    EXPECT_NEAR(pitch(), 8.0f, 0.01f);
    EXPECT_FLOAT_EQ(part("CameraBase/Camera").localPosition().z, -5.0f);

    button("Header/FilterButton").enablePress();
    ASSERT_TRUE(frame());
    button("BackButton").enablePress();
    EXPECT_FALSE(frame());
    close();
    auto* grading = ball()->getCamera()->getCamera()->sceneObject().getComponent<engine::ColorGradingEffect>();
    ASSERT_NE(grading, nullptr);
    EXPECT_TRUE(grading->enabled());
    // One press after the reset chose filter 1, and finish() must have handed its texture to the
    // ball's own camera.
    EXPECT_EQ(grading->lookupTexture(), screen.FilterCollection[1]);
    EXPECT_FALSE(showing("UISnapshot"));
}

TEST_F(SnapshotTest, PickingShowsTheModelButtonsAndARebuildDropsThePick) {
    open();
    const engine::Camera& camera = *part("CameraBase/Camera").sceneObject().getComponent<engine::Camera>();
    const engine::Vector3 at = camera.worldToScreenPoint(part("RumbletsBase").child(0).position());
    // The model's place in the world is turned into screen pixels so the touch lands on it
    // wherever the camera stands.
    script(engine::format("down 1 0 {0} {1}\nup 2 0", int(at.x), int(at.y)));
    ASSERT_TRUE(frame());
    // Checked after one frame, with the finger still down: the pick is made by the press, not by
    // the lift.
    EXPECT_TRUE(part("UISnapshot/RotateButton").sceneObject().activeSelf());
    EXPECT_TRUE(part("UISnapshot/MoveButton").sceneObject().activeSelf());
    ASSERT_TRUE(frame());

    script("down 1 0 320 1100\nup 2 0");  // outside the camera area: the pick stays
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    EXPECT_TRUE(part("UISnapshot/RotateButton").sceneObject().activeSelf());
    script("down 1 0 20 600\nup 2 0");
    ASSERT_TRUE(frame());
    EXPECT_FALSE(part("UISnapshot/RotateButton").sceneObject().activeSelf()) << "a miss drops the pick";

    script(engine::format("down 1 0 {0} {1}\nup 2 0", int(at.x), int(at.y)));
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    close();
    // Place 0 is the selected one, so a new member there makes the next opening replace the very
    // model that was picked.
    progress().changeMember(0, RumbletManager::GetData(RumbletID::Usa));
    open();  // the selected place's model is rebuilt
    ASSERT_TRUE(frame());
    EXPECT_FALSE(part("UISnapshot/RotateButton").sceneObject().activeSelf());
}

TEST_F(SnapshotTest, TheShotHidesTheLayoutCapturesSharesAndComesBack) {
    open();
    // The recorded shares belong to the class, not to this test, so they are emptied before one is
    // counted.
    engine::Share::reset();
    const int shares = progress().getBingoScore(BingoType::ShareGame);
    button("Footer/ShotButton").enablePress();
    button("BackButton").enablePress();
    EXPECT_TRUE(frame()) << "Back in the shot's frame does not close the screen";
    EXPECT_TRUE(snapshot->isShooting());
    EXPECT_FALSE(showing("UISnapshot")) << "the picture shows no controls";
    // These steps never call the screen's update(): once begun, the shot runs on by the engine's
    // frames alone.
    ASSERT_TRUE(stepUntil([this] { return !snapshot->isShooting(); }, 120));
    EXPECT_TRUE(showing("UISnapshot"));
    EXPECT_TRUE(showing("UISnapshot/Flash"));
    EXPECT_TRUE(engine::FileStore().exists("share_image.png"));
    ASSERT_EQ(engine::Share::recorded().size(), 1u);
    EXPECT_EQ(engine::Share::recorded()[0].text,
              "A snapshot of my members!\t" + engine::BuildSettings::current().webPageUrl);
    EXPECT_EQ(engine::Share::recorded()[0].mimeType, "image/png");
    EXPECT_EQ(progress().getBingoScore(BingoType::ShareGame), shares + 1);
}

TEST_F(SnapshotTest, AnImageThatCannotBeReplacedIsNotSharedAndAnEndedShotFreesTheScreen) {
    open();
    engine::Share::reset();
    // A folder that holds another folder can be neither overwritten by a file nor removed by a
    // plain delete, so the old image's path stays blocked.
    std::filesystem::create_directories(engine::DataFolder::current() / "share_image.png" / "stuck");
    button("Footer/ShotButton").enablePress();
    ASSERT_TRUE(frame());
    // Many more frames than the 120 of a normal shot, because the screen first waits for an image
    // that does not come.
    ASSERT_TRUE(stepUntil([this] { return !snapshot->isShooting(); }, 900));
    ASSERT_EQ(engine::Share::recorded().size(), 1u);
    // The share still goes out, but as text without the picture.
    EXPECT_EQ(engine::Share::recorded()[0].mimeType, "text/plain");
    EXPECT_TRUE(log.contains("[UISnapshot] share image was not written in time"));
    std::filesystem::remove_all(engine::DataFolder::current() / "share_image.png");

    button("Footer/ShotButton").enablePress();
    ASSERT_TRUE(frame());
    EXPECT_TRUE(snapshot->isShooting());
    snapshot->sceneObject().setActive(false);  // its sequences stop mid-shot
    snapshot->sceneObject().setActive(true);
    // The stopped sequence can't reach its own end, so the shooting mark and the hidden layout
    // must be put right without it; otherwise the screen would stay blocked.
    EXPECT_FALSE(snapshot->isShooting());
    EXPECT_TRUE(showing("UISnapshot"));
}

}  // namespace
}  // namespace tw
