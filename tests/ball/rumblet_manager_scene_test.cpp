/*
 * Runs the manager inside a live scene: loading characters and decorations from bundles, swapping
 * the ball for another character, and making display copies. Tests start a load, step the engine
 * until the wanted slot fills, then call changeRumblet, which needs that slot filled. The broken
 * download tests serve damaged, slow or wrong bundles and expect characters to fall back to Pip's
 * template, while a decoration just stays unloaded. The fixture's own ball "Pip" is the one that
 * the first swap replaces.
 */
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"

#include "engine/base/log.h"
#include "core/touch_input.h"
#include "engine/base/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/data_folder.h"
#include "stage/stage_module.h"
#include "tests/online/bundles_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using namespace std::chrono_literals;

// The character manager from its template, a ball "Pip" in the scene and the
// content server serving the authored character and decoration bundles. The
// ball reads its record from the progress store, which saves into the test's folder.
class RumbletManagerSceneTest : public testing::GameBundlesTest {
protected:
    RumbletManagerSceneTest() {
        // Set before anything is instantiated, so that the progress the ball reads and saves
        // belongs to this test's folder.
        engine::DataFolder::setCurrent(folder.path());
        engine.add<StageModule>();
        RumbletManager::LoadCharaData();
        for (const char* name : {"gao", "kero", "yuu", "hat_crown", "angelwing"}) servePacked(name);
        manager = engine.scenes()
                      .instantiate(*engine.library().getTemplate("RumbletManager"))
                      ->getComponent<RumbletManager>();
        engine.scenes().instantiate(*engine.library().getTemplate("Pip"), {.position = engine::Vector3(1, 2, 3)});
    }
    ~RumbletManagerSceneTest() override {
        RumbletManager::reset();
        engine::DataFolder::resetCurrent();
    }

    // True means that the slot is filled, not that the bundle arrived: after a failed download the
    // slot holds Pip's template. Tests that care about the difference compare with Pip's template
    // or read the log.
    bool loadCharacter(RumbletID id) {
        (void)manager->loadRumbletObj(id);
        return stepUntil([&] { return manager->hasRumbletObj(id); });
    }
    // Suits only downloads expected to succeed. A failed decoration leaves its slot empty, so this
    // wait would have nothing to end on.
    bool loadDecor(DecorID decor) {
        (void)manager->loadDecorObj(decor);
        return stepUntil([&] { return manager->hasDecorObj(decor); });
    }
    // Runs a loading sequence to its end on the manager.
    bool run(engine::Sequence sequence) {
        const engine::SequenceHandle handle = manager->startSequence(std::move(sequence));
        return stepUntil([&] { return handle.isDone(); });
    }
    // Returns the new ball, or null when the character is not loaded. The record is a local that
    // dies on return, so tests that read the ball's data later also rely on it not keeping this
    // pointer.
    Rumblet* change(RumbletID id, DecorID decor) {
        const CharaRecord record = RumbletManager::GetData(id);
        return manager->changeRumblet(&record, decor);
    }

    RumbletManager* manager = nullptr;
};

// The manager's template gives every picture and present before any bundle loads.
TEST_F(RumbletManagerSceneTest, TheTemplateFillsEveryPictureAndPresent) {
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        SCOPED_TRACE(enumName(id));
        // The template's pictures carry the prefixes Icon_ and Picture_, whereas a big picture
        // loaded from a bundle bears the plain character name. Later tests tell the two apart by
        // this.
        EXPECT_EQ(manager->getRumbletSprite(id).name, "Icon_" + std::string(enumName(id)));
        EXPECT_EQ(manager->getRumbletSpriteBig(id).name, "Picture_" + std::string(enumName(id)));
        EXPECT_GT(manager->getRumbletSpriteBig(id).width, 0);
    }
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        EXPECT_FALSE(manager->getDecorSprite(static_cast<DecorID>(i)).empty()) << i;
    }
    for (int i = 0; i < RumbletManager::cPresentMax; ++i) EXPECT_FALSE(manager->getPresentBoxSprite(i).empty()) << i;
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(manager->getRandomPresent(), nullptr);
}

TEST_F(RumbletManagerSceneTest, AHatIsScaledAndTiltedAndTheOldBallIsGoneAtOnce) {
    ASSERT_TRUE(loadCharacter(RumbletID::Kero_Hosome));
    ASSERT_TRUE(loadDecor(DecorID::Hat_Crown));
    ASSERT_TRUE(loadDecor(DecorID::AngelWing));
    // Each pass replaces the ball of the pass before, beginning with the one the fixture placed,
    // so old moves along at the end of the loop.
    Rumblet* old = engine.scenes().findObject("Pip")->getComponent<Rumblet>();

    struct Case {
        DecorID decor;
        bool tilted;
    };
    for (const Case& c : {Case{DecorID::Hat_Crown, true}, Case{DecorID::AngelWing, false}}) {
        SCOPED_TRACE(enumName(c.decor));
        Rumblet* ball = change(RumbletID::Kero_Hosome, c.decor);
        ASSERT_NE(ball, nullptr);
        // No engine step lies between the swap and these checks: the name "Pip" must lead to the
        // new ball, and the old one must count as destroyed, as soon as changeRumblet returns.
        EXPECT_EQ(engine.scenes().findObject("Pip"), &ball->sceneObject());
        EXPECT_TRUE(old->isDestroyed());
        EXPECT_EQ(ball->transform().position(), engine::Vector3(1, 2, 3));  // the old ball's pose
        EXPECT_EQ(ball->getRumbletID(), RumbletID::Kero_Hosome);

        engine::Transform* worn = ball->transform().find(std::string(enumName(c.decor)));
        ASSERT_NE(worn, nullptr);
        const float radius = CharaRecord::getRadius(RumbletManager::GetData(RumbletID::Kero_Hosome).size);
        // Decorations are scaled by the ball's radius, so one model fits every ball size; the tilt
        // of -80 degrees about x is for hats, and wings keep their own rotation.
        EXPECT_EQ(worn->localScale(), engine::Vector3(radius));
        const engine::Quaternion expected =
            c.tilted ? engine::angleAxis(-80.0f, engine::Vector3(1, 0, 0)) : engine::identityRotation();
        EXPECT_LT(engine::angleBetween(worn->localRotation(), expected), 0.01f);
        old = ball;
    }
}

TEST_F(RumbletManagerSceneTest, TheNewBallRestsOnTheGroundBelowIt) {
    engine::SceneObject& ground = engine.scenes().createObject("Ground");
    ground.setLayer(9);
    ground.transform().setPosition(engine::Vector3(1, 0, 3));
    ground.addComponent<engine::BoxCollider>();  // a unit cube: its top at 0.5
    engine.step();
    ASSERT_TRUE(loadCharacter(RumbletID::Gao));
    Rumblet* ball = change(RumbletID::Gao, DecorID::Invalid);
    ASSERT_NE(ball, nullptr);
    const float radius = CharaRecord::getRadius(RumbletManager::GetData(RumbletID::Gao).size);
    // The old ball hung at height 2. The new one is set down with its centre one radius above the
    // cube's top face.
    EXPECT_NEAR(ball->transform().position().y, 0.5f + radius, 1e-4f);

    engine.scenes().destroy(ground);
    engine.step();
    // Placed only after the step, so that no simulated movement gets in before the exact
    // comparison below.
    ball->transform().setPosition(engine::Vector3(1, 2, 3));
    ball->resolveSink();  // nothing below: it stays
    EXPECT_EQ(ball->transform().position(), engine::Vector3(1, 2, 3));
}

// Yuu_Smile brings an ornament of its own, Sankaku. Wearing a decoration removes it, and wearing
// none leaves it on the ball.
TEST_F(RumbletManagerSceneTest, ADecorationTakesTheOrnamentsPlaceOnlyWhenWorn) {
    ASSERT_TRUE(loadCharacter(RumbletID::Yuu_Smile));
    ASSERT_TRUE(loadDecor(DecorID::Hat_Crown));
    Rumblet* bare = change(RumbletID::Yuu_Smile, DecorID::Invalid);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->transform().childCount(), 4) << "figure, shell, hat point and ornament";
    EXPECT_NE(bare->transform().find("Sankaku"), nullptr);

    Rumblet* hatted = change(RumbletID::Yuu_Smile, DecorID::Hat_Crown);
    ASSERT_NE(hatted, nullptr);
    EXPECT_EQ(hatted->transform().find("Sankaku"), nullptr);
    EXPECT_NE(hatted->transform().find("Hat_Crown"), nullptr);
}

// Both refusals return null and leave the scene alone: a null record, and a character whose
// template was never loaded. Comparing object pointers proves that the old ball was kept and not
// rebuilt.
TEST_F(RumbletManagerSceneTest, NothingChangesWithoutARecordOrATemplate) {
    engine::SceneObject* before = engine.scenes().findObject("Pip");
    EXPECT_EQ(manager->changeRumblet(nullptr, DecorID::Invalid), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(change(RumbletID::Gao, DecorID::Invalid), nullptr);
    EXPECT_TRUE(log.contains("[RumbletManager] changeRumblet: Gao is not loaded; the ball stays"));
    EXPECT_EQ(engine.scenes().findObject("Pip"), before);
    EXPECT_FALSE(before->isDestroyed());
}

// Both characters come from the same bundle, so the order matters: the first run leaves it held,
// and the second, with keep off, must also let go of what the first one kept. Gao shares the
// bundle too but stays unloaded, since a load fills just the character asked for.
TEST_F(RumbletManagerSceneTest, ALoadFillsOnlyItsOwnSlotsAndKeepsTheBundleWhenAsked) {
    for (bool keep : {true, false}) {
        const RumbletID id = keep ? RumbletID::Gao_Red : RumbletID::Gao_White;
        ASSERT_TRUE(run(manager->seq_LoadRumbletObj(id, keep)));
        EXPECT_TRUE(manager->hasRumbletObj(id));
        EXPECT_EQ(manager->getRumbletSpriteBig(id).name, enumName(id));
        EXPECT_FALSE(manager->hasRumbletObj(RumbletID::Gao));
        EXPECT_EQ(BundleManager::GetInstance().isHeld(BundleID::Chara_Gao), keep) << keep;
    }
    // Present already: no request at all.
    const int asked = requests("GET") + requests("HEAD");
    const engine::SequenceHandle again = manager->startSequence(manager->seq_LoadRumbletObj(RumbletID::Gao_Red, false));
    // Done straight after starting, without a single step, because the filled slot leaves the
    // sequence nothing to wait for.
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(requests("GET") + requests("HEAD"), asked);
}

TEST_F(RumbletManagerSceneTest, AFamilyBundleThatCannotLoadLendsPipsTemplateAndPicture) {
    std::string bundle = testing::packedBundle("gao");
    // Replaces the good bundle served by the fixture with one that breaks off after a third of its
    // bytes.
    serve("gao", {.body = bundle, .cutAfterBytes = bundle.size() / 3});

    engine::LogCapture log;
    ASSERT_TRUE(loadCharacter(RumbletID::Gao_Red));
    EXPECT_EQ(manager->getRumbletObj(RumbletID::Gao_Red), manager->getRumbletObj(RumbletID::Pip));
    EXPECT_EQ(manager->getRumbletSpriteBig(RumbletID::Gao_Red).name, "Picture_Pip");
    EXPECT_TRUE(log.contains("[RumbletManager] Gao_Red: bundle gao did not load; using Pip's template and picture"));

    Rumblet* ball = change(RumbletID::Gao_Red, DecorID::Invalid);
    ASSERT_NE(ball, nullptr);
    // Only the looks are borrowed. The ball keeps the identity and record of Gao_Red, so play and
    // progress go on with the right character.
    EXPECT_EQ(ball->getRumbletID(), RumbletID::Gao_Red);
    EXPECT_EQ(ball->getRumbletData().id, RumbletID::Gao_Red);
}

TEST_F(RumbletManagerSceneTest, EveryBrokenDownloadEndsTheWaitWithPipsModel) {
    std::string bundle = testing::packedBundle("kero");
    serve("kero", {.body = "garbage"});
    serve("hyou", {.body = bundle, .delay = 5s});
    serve("mee", {.status = 500});
    // Kero is garbage, Hyou stalls, Mee is refused, Fox is not served at all.
    for (RumbletID id : {RumbletID::Kero_Poison, RumbletID::Hyou_Pink, RumbletID::Mee_Pink, RumbletID::Fox_Cross}) {
        SCOPED_TRACE(enumName(id));
        ASSERT_TRUE(loadCharacter(id));
        EXPECT_EQ(manager->getRumbletObj(id), manager->getRumbletObj(RumbletID::Pip));
    }
    server.stop();
}

// 8 bytes a second never stops outright; the fixture's deadline ends it, or
// its stall check when the trickle falls behind on a loaded machine.
TEST_F(RumbletManagerSceneTest, ATrickledBundleEndsAtItsDeadlineAndTheCharacterFallsBack) {
    serve("gao", {.body = testing::packedBundle("gao"), .trickle = {{.bytes = 4, .every = 500ms}}});
    engine::LogCapture log;
    ASSERT_TRUE(loadCharacter(RumbletID::Gao_Red));
    EXPECT_EQ(manager->getRumbletObj(RumbletID::Gao_Red), manager->getRumbletObj(RumbletID::Pip));
    EXPECT_TRUE(log.contains("[BundleManager] error : "));
    // Either ending is accepted, since machine load decides whether the deadline or the stall
    // check strikes first.
    EXPECT_TRUE(log.contains("timed out") || log.contains("too slow"));
    EXPECT_TRUE(log.contains("[RumbletManager] Gao_Red: bundle gao did not load; using Pip's template and picture"));

    // A failure is not remembered: once the bundle is served whole, the next request for it
    // succeeds.
    servePacked("gao");
    std::shared_ptr<const BundleLoadRecord> fast = BundleManager::GetInstance().LoadAsset(BundleID::Chara_Gao);
    ASSERT_TRUE(stepUntil([&] { return fast->isLoaded(); }));
    EXPECT_TRUE(fast->isSucceed());
}

TEST_F(RumbletManagerSceneTest, ABundleWithoutTheAssetAlsoFallsBack) {
    // The download itself succeeds here, but the bundle holds another family's assets. The
    // fallback is the same as for a failed download, only with a different log message.
    serve("gao", {.body = testing::packedBundle("kero")});
    engine::LogCapture log;
    ASSERT_TRUE(loadCharacter(RumbletID::Gao));
    EXPECT_EQ(manager->getRumbletObj(RumbletID::Gao), manager->getRumbletObj(RumbletID::Pip));
    EXPECT_TRUE(log.contains("[RumbletManager] Gao is missing from bundle gao; using Pip's template and picture"));
}

TEST_F(RumbletManagerSceneTest, AFailedDecorationLeavesItsSlotEmptyUntilALaterTry) {
    serve("hat_santa", {.status = 404});
    (void)manager->loadDecorObj(DecorID::Hat_Santa);
    // The slot will not fill, so the wait is for the bundle manager to finish. The extra step then
    // gives the loading sequence a frame to deal with the result before the slot is checked.
    ASSERT_TRUE(stepUntil([&] { return BundleManager::GetInstance().IsLoaded(); }));
    engine.step();
    EXPECT_FALSE(manager->hasDecorObj(DecorID::Hat_Santa));
    servePacked("hat_santa");
    EXPECT_TRUE(loadDecor(DecorID::Hat_Santa));
    EXPECT_FALSE(BundleManager::GetInstance().isHeld(BundleID::Hat_Santa));  // always released
}

TEST_F(RumbletManagerSceneTest, ADisplayCopyHasNoBallLogic) {
    engine::SceneObject& shelf = engine.scenes().createObject("Shelf");
    // Without a loaded template there is nothing to copy, and the call returns null instead of
    // lending Pip's model.
    EXPECT_EQ(manager->createPureRumblet(RumbletID::Gao, shelf.transform()), nullptr);
    ASSERT_TRUE(loadCharacter(RumbletID::Gao));
    engine::SceneObject* copy = manager->createPureRumblet(RumbletID::Gao, shelf.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &shelf.transform());
    EXPECT_EQ(copy->getComponent<Rumblet>(), nullptr);
    EXPECT_EQ(copy->getComponent<TouchInput>(), nullptr);
    EXPECT_EQ(copy->getComponent<engine::RigidBody>(), nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The copy is named GaoFigure, so it is the figure inside the ball that gets copied, without
    // the parts that make it playable.
    EXPECT_EQ(engine.scenes().findObject("Shelf/GaoFigure"), copy);
}

}  // namespace
}  // namespace tw
