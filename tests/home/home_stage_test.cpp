/*
 * Tests two lookups of a HomeStage that has no world or UI around it: the picture for an item, and
 * which athletic pieces are active for a given set of shop flags. The flags are read from the
 * shared SequenceData, so the test writes them there before each adjustAthletics() call.
 */
#include "home/home_stage.h"

#include "app/game_modules.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"

#include <gtest/gtest.h>

#include <array>

namespace tw {
namespace {

class HomeStageTest : public ::testing::Test {
protected:
    HomeStageTest() { app::addGameModules(engine); }

    // Declaration order is build order: the scenes come from the engine and the hub from the
    // scenes, all before the constructor's body adds the modules.
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    HomeStage& home = scenes.createObject("HomeGround").addComponent<HomeStage>();
};

TEST_F(HomeStageTest, AnItemOutsideTheListHasNoPicture) {
    home.mItemSpriteList = {engine::Sprite{.name = "stardust"}, engine::Sprite{.name = "power"}};
    EXPECT_EQ(home.getItemSprite(ItemID::PowerDrink).name, "power");
    // The list holds two sprites, so even SkillDrink, a named item, falls outside it.
    for (ItemID outside : {ItemID::Invalid, ItemID::SkillDrink, ItemID::Max}) {
        engine::LogCapture log;
        EXPECT_TRUE(home.getItemSprite(outside).empty()) << int(outside);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(HomeStageTest, AthleticPiecesShowExactlyWhenTheirFlagsAreSet) {
    home.adjustAthletics();  // nothing bound: nothing to do
    engine::SceneObject& barricade = scenes.createObject("Barricade");
    std::array<engine::SceneObject*, 7> pieces{};
    home.mAthleticBarricade = &barricade;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Slot 5 stays null, which adjustAthletics() has to tolerate.
        if (i == 5) continue;
        pieces[i] = &scenes.createObject("Piece" + std::to_string(i));
        home.mAthleticParts[i] = pieces[i];
    }
    SequenceData& data = SequenceData::GetInstance();
    // Slot i answers to bit 0x10 << i; the empty slot 5 has 0 here.
    const std::array<std::uint64_t, 7> flags{0x10, 0x20, 0x40, 0x80, 0x100, 0, 0x400};
    // None, the first, all six, then a mix: 0x420 is 0x20 + 0x400, so pieces 1 and 6 show and the
    // barricade stays, as 0x10 is clear.
    for (std::uint64_t shown : {std::uint64_t{0}, std::uint64_t{0x10}, std::uint64_t{0x5F0}, std::uint64_t{0x420}}) {
        data.mShopFlags = shown;
        home.adjustAthletics();
        EXPECT_EQ(barricade.activeSelf(), (shown & 0x10) == 0) << shown;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i]) continue;
            EXPECT_EQ(pieces[i]->activeSelf(), (shown & flags[i]) != 0) << shown << " piece " << i;
        }
    }
}

}  // namespace
}  // namespace tw
