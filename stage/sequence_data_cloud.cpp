// The automatic cloud backup of the progress store.
#include "stage/sequence_data.h"

#include "stage/save_data_manager.h"

#include <utility>

namespace tw {

bool SequenceData::isAuthenticated() const { return engine::GameServices::isAuthenticated(); }

// The answers come in a later frame; a store destroyed meanwhile drops them.
void SequenceData::BackupDataToCloud() {
    mCloudSaveResult = cCloudRunning;
    engine::GameServices::openSavedGame(
        cSaveName, [self = engine::Ref<SequenceData>(this)](engine::GameServicesStatus status,
                                                            const engine::SavedGameHandle& handle) {
            if (self) self->onBackupOpened(status, handle);
        });
}

void SequenceData::onBackupOpened(engine::GameServicesStatus status, const engine::SavedGameHandle& handle) {
    if (status != engine::GameServicesStatus::Success) {
        mCloudSaveResult = cCloudFailed;
        return;
    }
    // The image as bytes; the save file is not touched.
    std::vector<std::uint8_t> image = SaveDataManager::Save(true).value();
    engine::GameServices::commit(handle, std::move(image),
                                 [self = engine::Ref<SequenceData>(this)](engine::GameServicesStatus committed,
                                                                          const engine::SavedGameHandle&) {
                                     if (self) self->onBackupCommitted(committed);
                                 });
}

void SequenceData::onBackupCommitted(engine::GameServicesStatus status) {
    mCloudSaveResult = status == engine::GameServicesStatus::Success ? cCloudSucceeded : cCloudFailed;
}

}  // namespace tw
