// The cloud copy of the progress (backup and restore), the saved-game
// screen and the leaderboard.
#include "stage/sequence_data.h"

#include "engine/base/log.h"
#include "engine/storage/build_settings.h"
#include "stage/save_data_manager.h"

#include <utility>

namespace tw {
namespace {

// Progress bit 1 is set when the first stage is left.
constexpr std::uint64_t cGameStarted = 1;

}  // namespace

bool SequenceData::isAuthenticated() const { return engine::GameServices::isAuthenticated(); }

CloudBackup::Hooks SequenceData::cloudHooks() {
    return {
        .image = [] { return SaveDataManager::Save(true).value(); },
        .adopt = [this](const std::vector<std::uint8_t>& bytes) { return adoptCloudImage(bytes); },
        .report = [this](std::int32_t result) { mCloudSaveResult = result; },
    };
}

void SequenceData::BackupDataToCloud() { mCloud.backup(CloudBackup::Request::Asked); }

// A fresh install has not left its first stage yet: backing it up would
// overwrite the player's cloud copy before they could restore it.
void SequenceData::backupAfterSave() {
    if (!isAuthenticated() || !isProgress(cGameStarted)) return;
    mCloud.backup(CloudBackup::Request::Automatic);
}

void SequenceData::RestoreDataFromCloud() { mCloud.restore(); }

// The restored record becomes the local file before the store takes it, so
// the next backup sends the restored progress, not the old. The old record
// is moved aside whole (the stage map holds its arrays) and moved back on
// any failure.
bool SequenceData::adoptCloudImage(const std::vector<std::uint8_t>& bytes) {
    ScoreData previous = std::move(SaveDataManager::mScoreData);
    SaveDataManager::mScoreData = ScoreData();
    if (!SaveDataManager::Load(true, bytes)) {
        SaveDataManager::mScoreData = std::move(previous);
        engine::Log::warning("[SequenceData] RestoreDataFromCloud: the cloud image was refused; nothing changed");
        return false;
    }
    const engine::Result<std::vector<std::uint8_t>> written = SaveDataManager::Save(false);
    if (!written) {
        SaveDataManager::mScoreData = std::move(previous);
        engine::Log::warning("[SequenceData] RestoreDataFromCloud: the save file was not written (" +
                             written.error() + "); nothing changed");
        return false;
    }
    LoadData(true);
    engine::Log::info("[SequenceData] progress restored from the cloud");
    return true;
}

void SequenceData::ShowSelectSavedGameUI() {
    engine::GameServices::showSelectionUI(engine::GameServices::userName(), 3, false, true, nullptr);
}

bool SequenceData::sendHighScore(std::int32_t score) {
    if (!isAuthenticated()) return false;
    engine::GameServices::reportScore(score, engine::BuildSettings::current().leaderboardId, nullptr);
    return true;
}

bool SequenceData::showLeaderBoard() {
    if (!isAuthenticated()) return false;
    engine::GameServices::showLeaderboard();
    return true;
}

}  // namespace tw
