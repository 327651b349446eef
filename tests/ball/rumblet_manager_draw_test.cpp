/*
 * Pins down which characters a random draw may hand out for a given set of owned records. The
 * fixture puts a manager into a scene, each test fills the owned slots, and draws() collects the
 * distinct results over a run of seeds. Comparing that set with an exact expected one shows both
 * that the allowed characters turn up and that the others stay out. The character table and the
 * random generator are static state shared between tests, so the fixture clears them at the end.
 */
#include "ball/rumblet_manager.h"

#include "engine/base/random.h"
#include "engine/loop/engine.h"

#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

// Draws with the packaged table, the manager's exclusions and a seeded generator.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        RumbletManager::LoadCharaData();
        manager = &engine.scenes().createObject("_RumbletManager").addComponent<RumbletManager>();
    }
    ~DrawTest() override {
        RumbletManager::reset();
        engine::Random::reset();
    }

    // Replaces whatever the slot held with a fresh copy of the master record, so calling it again
    // without maxed turns a maxed character back into an improvable one.
    void own(RumbletID id, bool maxed = false) {
        CharaRecord record = RumbletManager::GetData(id);
        if (maxed) {
            record.power = CharaRecord::cPowerMax;
            record.level = CharaRecord::cLevelMax;
            record.skillLevel = CharaRecord::cSkillLevelMax;
        }
        owned[static_cast<std::size_t>(id)] = record;
    }
    void ownAllBut(const std::set<RumbletID>& left) {
        for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
            if (!left.contains(static_cast<RumbletID>(i))) own(static_cast<RumbletID>(i), true);
        }
    }
    std::set<RumbletID> draws(int count) {
        std::set<RumbletID> seen;
        for (int seed = 0; seed < count; ++seed) {
            // Reseeding before each draw means no result depends on how many random numbers the
            // earlier draws used.
            engine::Random::seed(seed);
            seen.insert(manager->drawRandomRumblet(owned));
        }
        return seen;
    }

    engine::Engine engine;
    RumbletManager* manager = nullptr;
    ScoreData::OwnedSlots owned{};
};

TEST_F(DrawTest, AFewOwnedAlwaysGiveANewCharacterAndNeverAnExcludedOne) {
    own(RumbletID::Pip);
    own(RumbletID::Usa);
    for (RumbletID drawn : draws(400)) {
        EXPECT_FALSE(owned[static_cast<std::size_t>(drawn)].has_value()) << enumName(drawn);
        EXPECT_FALSE(manager->drawExcluded[static_cast<std::size_t>(drawn)]) << enumName(drawn);
        // Without its head owned, only the head itself comes.
        const RumbletID head = RumbletManager::GetPatriarchByFamily(RumbletManager::GetFamily(drawn));
        EXPECT_TRUE(head == drawn || owned[static_cast<std::size_t>(head)]) << enumName(drawn);
    }
}

TEST_F(DrawTest, TheHeadComesBeforeTheRestOfItsFamily) {
    ownAllBut({RumbletID::Tora, RumbletID::Tora_White});
    EXPECT_EQ(draws(50), std::set<RumbletID>{RumbletID::Tora});
    // Tora is now owned but not maxed, so it stays drawable beside Tora_White, which owning the
    // head has unlocked.
    own(RumbletID::Tora);
    EXPECT_EQ(draws(200), (std::set<RumbletID>{RumbletID::Tora, RumbletID::Tora_White}));
}

TEST_F(DrawTest, MaxedIsNeverDrawnButOneSkillLevelShortIs) {
    ownAllBut({});
    own(RumbletID::Gao_Red);
    // A reference into the owned slot, not a copy: raising the skill level from 2 to 3 further
    // down changes what the next draws see.
    CharaRecord& almost = *owned[static_cast<std::size_t>(RumbletID::Gao_Red)];
    almost.power = 20;
    almost.level = 20;
    almost.skillLevel = 2;
    EXPECT_EQ(draws(50), std::set<RumbletID>{RumbletID::Gao_Red});
    almost.skillLevel = 3;
    EXPECT_EQ(draws(10), std::set<RumbletID>{RumbletID::Invalid});
}

TEST_F(DrawTest, OnlyExcludedLeftGivesInvalid) {
    std::set<RumbletID> excluded;
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        if (manager->drawExcluded[static_cast<std::size_t>(i)]) excluded.insert(static_cast<RumbletID>(i));
    }
    EXPECT_EQ(excluded.size(), 14u);
    ownAllBut(excluded);
    EXPECT_EQ(draws(20), std::set<RumbletID>{RumbletID::Invalid});
}

}  // namespace
}  // namespace tw
