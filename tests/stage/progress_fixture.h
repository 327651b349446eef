#pragma once

#include "ball/rumblet_manager.h"
#include "engine/base/local_clock.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/platform/app_info.h"
#include "engine/platform/game_services.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"
#include "screens/ui_messages.h"
#include "stage/save_data_manager.h"
#include "stage/scenario_player.h"
#include "stage/sequence_data.h"
#include "stage/stage_module.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tw::testing {

// A data folder of its own, the local clock at 2024-03-11 noon, seed 7,
// signed out of the game services, and every class-wide table as at program
// start. boot() makes an engine with the stage module, as the runner does.
class ProgressTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    ProgressTest() {
        engine::DataFolder::setCurrent(temp.path());
        engine::LocalClock::set(engine::LocalDateTime{2024, 3, 11, 12, 0, 0, 0});
        engine::Random::seed(7);
        resetStatics();
    }
    ~ProgressTest() override {
        shutDown();
        resetStatics();
        engine::LocalClock::useSystem();
        engine::Random::reset();
        engine::DataFolder::resetCurrent();
    }

    static void resetStatics() { resetClassWideState(); }

    void boot() {
        shutDown();
        engineInstance = std::make_unique<engine::Engine>();
        engineInstance->add<StageModule>();
    }
    void shutDown() { engineInstance.reset(); }
    // A later launch: the engine and the live record go, the files stay.
    void relaunch() {
        shutDown();
        resetStatics();
        boot();
    }

    // The store created and through its first frame.
    SequenceData& startStore() {
        if (!engineInstance) boot();
        SequenceData& store = SequenceData::GetInstance();
        step();
        return store;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engineInstance->step();
    }

    bool hasFile(const char* name = "score.dat") const { return engine::FileStore(temp.path()).exists(name); }
    Bytes fileBytes(const char* name = "score.dat") const {
        return engine::FileStore(temp.path()).read(name).valueOr({});
    }
    // Writes `record` as the save file a previous launch left.
    static void writeSave(ScoreData record) {
        SaveDataManager::mScoreData = std::move(record);
        ASSERT_TRUE(SaveDataManager::Save(false));
        SaveDataManager::reset();
    }
    static CharaRecord chara(RumbletID id, int level = 1) {
        CharaRecord record;
        record.id = id;
        record.level = level;
        return record;
    }
    static std::vector<RumbletID> memberIds(const SequenceData& store) {
        std::vector<RumbletID> ids;
        for (const std::optional<CharaRecord>& slot : *store.mMembers) ids.push_back(slot ? slot->id : RumbletID::Invalid);
        return ids;
    }

    engine::testing::TempFolder temp;
    std::unique_ptr<engine::Engine> engineInstance;
};

}  // namespace tw::testing
