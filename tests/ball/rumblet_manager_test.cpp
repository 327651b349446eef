/*
 * Loads the packaged table and checks that three members start at level 1 with their initial
 * power, and that an id without a record yields a default one.
 */
#include "ball/rumblet_manager.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(RumbletManager, MasterRecordsOfTheStartingMembersAndADefaultForOthers) {
    RumbletManager::reset();
    RumbletManager::LoadCharaData();
    for (const RumbletID id : {RumbletID::Pip, RumbletID::Usa, RumbletID::Tora}) {
        SCOPED_TRACE(enumName(id));
        const CharaRecord& record = RumbletManager::GetData(id);
        EXPECT_EQ(record.id, id);
        EXPECT_EQ(record.power, record.initialPower);
        EXPECT_EQ(record.level, 1);
        EXPECT_NE(record.skill, SkillID::Invalid);
    }
    // Opened after the valid lookups, so the message below can only stem from Hato_White.
    engine::LogCapture log;
    EXPECT_EQ(RumbletManager::GetData(RumbletID::Hato_White), CharaRecord());
    EXPECT_TRUE(log.contains("[RumbletManager] GetData: no master record for character 101"));
    RumbletManager::reset();
}

}  // namespace
}  // namespace tw
