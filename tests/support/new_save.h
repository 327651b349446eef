#pragma once

#include "ball/chara_record.h"
#include "ball/rumblet_id.h"
#include "engine/storage/data_folder.h"
#include "stage/save_data_manager.h"
#include "stage/score_data.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace tw::testing {

// Writes into `dir` a new game's save, with the three first members in the
// party, as `change` leaves it.
inline void writeNewSave(const std::filesystem::path& dir, const std::function<void(ScoreData&)>& change) {
    resetClassWideState();
    engine::DataFolder::setCurrent(dir);
    ASSERT_TRUE(SaveDataManager::Load(false));
    ScoreData& save = SaveDataManager::mScoreData;
    save.mMembers = std::make_shared<ScoreData::MemberSlots>();
    std::size_t slot = 0;
    for (const RumbletID id : {RumbletID::Pip, RumbletID::Usa, RumbletID::Tora}) {
        CharaRecord record;  // the game fills in the table's values as it loads
        record.id = id;
        (*save.mOwned)[static_cast<std::size_t>(id)] = record;
        (*save.mMembers)[slot++] = record;
    }
    change(save);
    ASSERT_TRUE(SaveDataManager::Save(false));
    engine::DataFolder::resetCurrent();
    resetClassWideState();
}

}  // namespace tw::testing
