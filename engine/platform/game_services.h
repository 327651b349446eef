#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

#define GAME_SERVICES_OPERATION_MEMBERS(X) \
    X(Authenticate) X(OpenSavedGame) X(Commit) X(Read) X(ShowSelectionUI) X(ReportScore)
TW_ENUM(GameServicesOperation, int, GAME_SERVICES_OPERATION_MEMBERS)

#define GAME_SERVICES_STATUS_MEMBERS(X) X(Success) X(NotAuthenticated) X(BadInput) X(TimedOut) X(InternalError)
TW_ENUM(GameServicesStatus, int, GAME_SERVICES_STATUS_MEMBERS)

#define SAVED_GAME_CHOICE_MEMBERS(X) X(Cancelled) X(Selected) X(CreateNew)
TW_ENUM(SavedGameChoice, int, SAVED_GAME_CHOICE_MEMBERS)

struct GameServicesConfig {
    bool savedGames = false;
};

// Names an open saved game; id 0 is never open.
struct SavedGameHandle {
    std::uint64_t id = 0;
    std::string name;
    bool valid() const { return id != 0; }
    friend bool operator==(const SavedGameHandle&, const SavedGameHandle&) = default;
};

struct SavedGameSelection {
    SavedGameChoice choice = SavedGameChoice::Cancelled;
    std::string name;  // the chosen saved game when Selected
    friend bool operator==(const SavedGameSelection&, const SavedGameSelection&) = default;
};

struct SelectionRequest {
    std::string title;
    int maxShown = 3;
    bool allowCreate = false;
    bool allowDelete = true;
    std::vector<std::string> listed;  // the saved games shown, by name
    friend bool operator==(const SelectionRequest&, const SelectionRequest&) = default;
};

struct ScoreReport {
    std::int64_t score = 0;
    std::string leaderboardId;
    friend bool operator==(const ScoreReport&, const ScoreReport&) = default;
};

// Local stand-in for the device's game-services client: sign-in state,
// named saved games kept as files in <data folder>/cloud/, a saved-game
// selection screen and leaderboards. Every answer comes through
// PlatformCallbacks, in a later background phase; the disk is read and
// written when the answer is delivered. Requests are recorded as asked.
// Tests script sign-in, failures, delays and the selection; reset() forgets
// all of it (and the answers still owed) but keeps the files.
class GameServices {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    using HandleCallback = std::function<void(GameServicesStatus, const SavedGameHandle&)>;
    using BytesCallback = std::function<void(GameServicesStatus, const std::vector<std::uint8_t>&)>;
    using SelectionCallback = std::function<void(GameServicesStatus, const SavedGameSelection&)>;
    using ScoreCallback = std::function<void(bool reported)>;

    // Saved-game names: 1..cMaxNameLength letters, digits, '-' and '_'.
    static constexpr std::size_t cMaxNameLength = 100;
    static bool isValidSavedGameName(std::string_view name);

    static void configure(GameServicesConfig config);
    static void authenticate(SignInCallback callback);
    static bool isAuthenticated();
    // Empty while signed out.
    static std::string userName();

    // Opens `name`, making it empty when it does not exist yet; the stored
    // copy always wins, so there is never a conflict to resolve.
    static void openSavedGame(std::string_view name, HandleCallback callback);
    // Replaces the content and closes the handle: open again to write again.
    static void commit(const SavedGameHandle& handle, std::vector<std::uint8_t> bytes, HandleCallback callback);
    // The content last committed (empty for a new saved game); the handle stays open.
    static void read(const SavedGameHandle& handle, BytesCallback callback);
    // Lists the saved games by name, at most maxShown (1 or more); the answer
    // is the scripted choice.
    static void showSelectionUI(std::string_view title, int maxShown, bool allowCreate, bool allowDelete,
                                SelectionCallback callback);
    static void showSelectionUI(std::string_view title, SelectionCallback callback) {
        showSelectionUI(title, 3, false, true, std::move(callback));
    }
    static void reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback);
    // An empty id shows every leaderboard.
    static void showLeaderboard(std::string_view leaderboardId = {});

    // Scripting, for tests and the runner.
    static void setAuthenticated(bool signedIn);
    static void setUserName(std::string name);  // "Player" unless set
    // The next `count` calls of `operation` answer `status` (a failed sign-in
    // answers false and stays signed out).
    static void failNext(GameServicesOperation operation, int count = 1,
                         GameServicesStatus status = GameServicesStatus::InternalError);
    // Answers to `operation` come this many frames later than the earliest.
    static void setDelayFrames(GameServicesOperation operation, int frames);
    // The answer of the next selection screen; Cancelled unless set.
    static void scriptSelection(SavedGameSelection selection);

    // What was asked, in order.
    static const GameServicesConfig& configuration();
    static const std::vector<SelectionRequest>& selectionRequests();
    static const std::vector<ScoreReport>& scoreReports();
    static const std::vector<std::string>& shownLeaderboards();

    static void reset();
};

}  // namespace engine
