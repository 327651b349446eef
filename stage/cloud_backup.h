#pragma once

#include "engine/base/ref.h"
#include "engine/platform/game_services.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

// The cloud copy of the save image, one saved game of the game-services
// client. One operation runs at a time: a backup asked for meanwhile is
// kept as one pending backup, which takes the image when its saved game
// opens and so sends the newest; a restore waits for the running backup
// and runs before the pending one. Only what the player asked for (a
// backup or a restore) is reported; automatic backups are not, and
// reports wait until the player's last request has finished.
class CloudBackup : public engine::RefTarget {
public:
    enum class Request { Automatic, Asked };

    // Result values, as the title screen reads them.
    static constexpr std::int32_t cFailed = -1;
    static constexpr std::int32_t cRunning = 0;
    static constexpr std::int32_t cSucceeded = 1;

    struct Hooks {
        // The image a backup commits.
        std::function<std::vector<std::uint8_t>()> image;
        // Takes restored bytes; true once they are the local data. On false
        // the local data must be as it was.
        std::function<bool(const std::vector<std::uint8_t>&)> adopt;
        // Receives cRunning, cSucceeded or cFailed.
        std::function<void(std::int32_t)> report;
    };

    CloudBackup(std::string saveName, Hooks hooks);

    void backup(Request request);
    void restore();
    bool isBusy() const { return mRunning != Job::None; }

private:
    enum class Job { None, Backup, Restore };

    void startBackup(bool asked);
    void startRestore();
    void onBackupOpened(engine::GameServicesStatus status, const engine::SavedGameHandle& handle);
    void onRestoreOpened(engine::GameServicesStatus status, const engine::SavedGameHandle& handle);
    void onRestoreRead(engine::GameServicesStatus status, const std::vector<std::uint8_t>& bytes);
    void finish(bool succeeded);

    std::string mSaveName;
    Hooks mHooks;
    Job mRunning = Job::None;
    bool mRunningAsked = false;
    bool mBackupPending = false;
    bool mPendingBackupAsked = false;
    bool mRestorePending = false;
};

}  // namespace tw
