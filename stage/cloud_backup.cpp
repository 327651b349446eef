/*
 * Runs backups and restores of one saved game as chains of callbacks, one job at a time. Each
 * chain opens the saved game, then commits or reads, and ends in finish on success and failure
 * alike. finish reports the result, frees the slot and starts whatever was queued meanwhile, so a
 * path that skipped it would leave the object busy.
 */
#include "stage/cloud_backup.h"

#include "engine/base/log.h"

#include <string>
#include <utility>

namespace tw {

using engine::GameServices;
using engine::GameServicesStatus;

CloudBackup::CloudBackup(std::string saveName, Hooks hooks) : mSaveName(std::move(saveName)), mHooks(std::move(hooks)) {}

void CloudBackup::backup(Request request) {
    const bool asked = request == Request::Asked;
    // Reported even if the backup has to queue, so the player sees the request taken up at once.
    if (asked) mHooks.report(cRunning);
    if (isBusy()) {
        mBackupPending = true;
        // Once asked for, the pending backup stays so: an automatic request that joins it later
        // must not silence its report.
        mPendingBackupAsked = mPendingBackupAsked || asked;
        return;
    }
    startBackup(asked);
}

void CloudBackup::restore() {
    mHooks.report(cRunning);
    // A restore already running or queued serves this request too, so repeated calls do not stack
    // up.
    if (mRunning == Job::Restore || mRestorePending) return;
    if (isBusy()) {
        mRestorePending = true;
        return;
    }
    startRestore();
}

// Answers come in a later frame; once this object is gone they are dropped.
void CloudBackup::startBackup(bool asked) {
    mRunning = Job::Backup;
    mRunningAsked = asked;
    GameServices::openSavedGame(mSaveName, [self = engine::Ref<CloudBackup>(this)](
                                               GameServicesStatus status, const engine::SavedGameHandle& handle) {
        if (self) self->onBackupOpened(status, handle);
    });
}

void CloudBackup::onBackupOpened(GameServicesStatus status, const engine::SavedGameHandle& handle) {
    if (status != GameServicesStatus::Success) {
        engine::Log::warning("[CloudBackup] backup: the saved game did not open (" + std::string(enumName(status)) +
                             ")");
        finish(false);
        return;
    }
    GameServices::commit(handle, mHooks.image(),
                         [self = engine::Ref<CloudBackup>(this)](GameServicesStatus committed,
                                                                 const engine::SavedGameHandle&) {
                             if (!self) return;
                             if (committed != GameServicesStatus::Success) {
                                 engine::Log::warning("[CloudBackup] backup: the commit failed (" +
                                                      std::string(enumName(committed)) + ")");
                             }
                             self->finish(committed == GameServicesStatus::Success);
                         });
}

void CloudBackup::startRestore() {
    mRunning = Job::Restore;
    mRunningAsked = true;
    GameServices::openSavedGame(mSaveName, [self = engine::Ref<CloudBackup>(this)](
                                               GameServicesStatus status, const engine::SavedGameHandle& handle) {
        if (self) self->onRestoreOpened(status, handle);
    });
}

void CloudBackup::onRestoreOpened(GameServicesStatus status, const engine::SavedGameHandle& handle) {
    if (status != GameServicesStatus::Success) {
        engine::Log::warning("[CloudBackup] restore: the saved game did not open (" + std::string(enumName(status)) +
                             ")");
        finish(false);
        return;
    }
    GameServices::read(handle, [self = engine::Ref<CloudBackup>(this)](GameServicesStatus read,
                                                                       const std::vector<std::uint8_t>& bytes) {
        if (self) self->onRestoreRead(read, bytes);
    });
}

void CloudBackup::onRestoreRead(GameServicesStatus status, const std::vector<std::uint8_t>& bytes) {
    // A successful read without bytes counts as a failure too, so adopt is never handed an empty
    // image.
    if (status != GameServicesStatus::Success || bytes.empty()) {
        engine::Log::warning("[CloudBackup] restore: nothing to restore (" + std::string(enumName(status)) + ", " +
                             std::to_string(bytes.size()) + " bytes)");
        finish(false);
        return;
    }
    finish(mHooks.adopt(bytes));
}

void CloudBackup::finish(bool succeeded) {
    // If the player asks for a restore during an asked backup, the backup's result is held back
    // and the restore, started below, goes on to report.
    const bool laterAsk = mRestorePending || mPendingBackupAsked;
    // mRunning is still set here, so a request made from inside the report hook is queued and
    // picked up below.
    if (mRunningAsked && !laterAsk) mHooks.report(succeeded ? cSucceeded : cFailed);
    mRunning = Job::None;
    mRunningAsked = false;
    // The restore goes first and leaves mBackupPending set; the finish of that restore then starts
    // the backup.
    if (mRestorePending) {
        mRestorePending = false;
        startRestore();
    } else if (mBackupPending) {
        const bool asked = mPendingBackupAsked;
        // Both flags are cleared before the start, so requests that arrive during this backup
        // queue a new one.
        mBackupPending = false;
        mPendingBackupAsked = false;
        startBackup(asked);
    }
}

}  // namespace tw
