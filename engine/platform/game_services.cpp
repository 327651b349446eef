/*
 * Simulates a sign-in, cloud-save and leaderboard service on local files and one process-wide
 * state. A call with a callback checks its input, lets admit() settle the status at once, and has
 * answer() post the reply with that operation's delay. Signing in, opening a handle and the file
 * access of commit and read happen inside the posted reply. Saved games are reached through
 * handles: openSavedGame makes one, read leaves it open and commit closes it.
 */
#include "engine/platform/game_services.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view cSource = "GameServices";
constexpr std::string_view cCloudFolder = "cloud/";

// The value indexes arrays of enumCount elements, so the operations must be numbered from 0
// without gaps.
constexpr std::size_t index(GameServicesOperation operation) { return static_cast<std::size_t>(operation); }

struct GameServicesState {
    GameServicesConfig config;
    bool authenticated = false;
    std::string userName = "Player";
    // One queue per operation, used from the front; a failure set up for one operation does not
    // touch the others.
    std::array<std::deque<GameServicesStatus>, enumCount<GameServicesOperation>()> failures;
    std::array<int, enumCount<GameServicesOperation>()> delayFrames{};
    std::optional<SavedGameSelection> scriptedSelection;
    std::map<std::uint64_t, std::string> openHandles;
    std::uint64_t nextHandleId = 1;
    std::vector<SelectionRequest> selections;
    std::vector<ScoreReport> scores;
    std::vector<std::string> leaderboards;
};

GameServicesState& state() {
    static GameServicesState s;
    return s;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The delay is read when the answer is posted, so changing it later leaves waiting answers where
// they are.
void answer(GameServicesOperation operation, PlatformCallbacks::Callback callback) {
    PlatformCallbacks::post(cSource, state().delayFrames[index(operation)], std::move(callback));
}

// Decides a call's status when it is made. A scripted failure is used up by
// the call even when its input is bad, so "the next call fails" stays literal.
GameServicesStatus admit(GameServicesOperation operation, bool inputOk) {
    GameServicesState& s = state();
    std::optional<GameServicesStatus> scripted;
    if (auto& queued = s.failures[index(operation)]; !queued.empty()) {
        scripted = queued.front();
        queued.pop_front();
    }
    // Bad input outranks a scripted status, and a scripted status outranks the sign-in check.
    if (!inputOk) return GameServicesStatus::BadInput;
    if (scripted) return *scripted;
    if (operation != GameServicesOperation::Authenticate && !s.authenticated) {
        return GameServicesStatus::NotAuthenticated;
    }
    return GameServicesStatus::Success;
}

// The name must match as well as the id, so a handle whose name was changed is refused.
bool isOpen(const SavedGameHandle& handle, std::string_view action) {
    const auto& open = state().openHandles;
    auto found = open.find(handle.id);
    if (found != open.end() && found->second == handle.name) return true;
    Log::warning("[GameServices] " + std::string(action) + " of saved game " + inQuotes(handle.name) +
                 " refused: the handle is not open");
    return false;
}

std::string cloudName(std::string_view name) { return std::string(cCloudFolder) + std::string(name); }

// Sorted by name, so the listing does not depend on the file system's order.
std::vector<std::string> savedGameNames(int maxShown) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a cloud folder that does not exist yet gives an empty listing
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::current() / cCloudFolder, ec)) {
        std::string name = entry.path().filename().string();
        // The name check also drops files that could not be opened as saved games, such as one
        // with a dot in its name.
        if (entry.is_regular_file(ec) && GameServices::isValidSavedGameName(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    // A negative count would turn into a huge size_t and lift the limit; -1 becomes 0 and lists
    // nothing. The cut comes after the sort, so the first names in order are kept.
    const auto limit = static_cast<std::size_t>(std::max(maxShown, 0));
    if (names.size() > limit) names.resize(limit);
    return names;
}

// A scripted answer the screen could not have given reads as a cancel.
SavedGameSelection offeredChoice(SavedGameSelection wanted, const SelectionRequest& request) {
    const bool offered =
        wanted.choice == SavedGameChoice::Cancelled ||
        (wanted.choice == SavedGameChoice::CreateNew && request.allowCreate) ||
        (wanted.choice == SavedGameChoice::Selected &&
         std::find(request.listed.begin(), request.listed.end(), wanted.name) != request.listed.end());
    if (offered) return wanted;
    Log::warning("[GameServices] scripted selection " + std::string(enumName(wanted.choice)) + " " +
                 inQuotes(wanted.name) + " is not offered by the screen; answering Cancelled");
    return {};
}

}  // namespace

// Names become file names in the cloud folder. With neither dots nor slashes allowed, a name
// cannot point outside it. Plain character ranges keep the answer independent of the locale.
bool GameServices::isValidSavedGameName(std::string_view name) {
    if (name.empty() || name.size() > cMaxNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void GameServices::configure(GameServicesConfig config) { state().config = config; }

void GameServices::authenticate(SignInCallback callback) {
    const GameServicesStatus status = admit(GameServicesOperation::Authenticate, true);
    answer(GameServicesOperation::Authenticate, [status, callback = std::move(callback)] {
        const bool signedIn = status == GameServicesStatus::Success;
        // Signed in only from delivery on: a call made while this answer is pending still gets
        // NotAuthenticated. A failed sign-in leaves an earlier one standing.
        if (signedIn) state().authenticated = true;
        else Log::info("[GameServices] sign-in failed: " + std::string(enumName(status)));
        if (callback) callback(signedIn);
    });
}

bool GameServices::isAuthenticated() { return state().authenticated; }

std::string GameServices::userName() { return state().authenticated ? state().userName : std::string(); }

void GameServices::openSavedGame(std::string_view name, HandleCallback callback) {
    const bool nameOk = isValidSavedGameName(name);
    if (!nameOk) Log::warning("[GameServices] invalid saved-game name " + inQuotes(name));
    GameServicesStatus status = admit(GameServicesOperation::OpenSavedGame, nameOk);
    // Looked at after admit(), so a scripted failure is still used up and keeps its own status
    // rather than InternalError.
    if (status == GameServicesStatus::Success && !state().config.savedGames) {
        Log::warning("[GameServices] saved games are not configured; open of " + inQuotes(name) + " refused");
        status = GameServicesStatus::InternalError;
    }
    answer(GameServicesOperation::OpenSavedGame, [status, name = std::string(name), callback = std::move(callback)] {
        SavedGameHandle handle;
        if (status == GameServicesStatus::Success) {
            GameServicesState& s = state();
            // The handle comes into being on delivery. Each open takes a new id, so two opens of
            // one name give two handles that are closed separately. On failure the callback gets a
            // default handle.
            handle = {s.nextHandleId++, name};
            s.openHandles.emplace(handle.id, name);
        }
        if (callback) callback(status, handle);
    });
}

void GameServices::commit(const SavedGameHandle& handle, std::vector<std::uint8_t> bytes, HandleCallback callback) {
    const bool open = isOpen(handle, "commit");
    const GameServicesStatus status = admit(GameServicesOperation::Commit, open);
    // Closed at the call, not at the answer: a second commit with this handle is refused even
    // while the first is pending. A scripted failure closes it too, so a retry needs a new open.
    if (open) state().openHandles.erase(handle.id);
    answer(GameServicesOperation::Commit,
           [status, handle, bytes = std::move(bytes), callback = std::move(callback)] {
               GameServicesStatus result = status;
               // The write waits for delivery, so until then the file keeps its earlier content.
               // The bytes were moved into the callback for that reason.
               if (result == GameServicesStatus::Success &&
                   !FileStore(DataFolder::current()).write(cloudName(handle.name), bytes)) {
                   result = GameServicesStatus::InternalError;
               }
               if (callback) callback(result, handle);
           });
}

void GameServices::read(const SavedGameHandle& handle, BytesCallback callback) {
    // The handle is checked only here; a commit that closes it afterwards does not stop this read.
    const GameServicesStatus status = admit(GameServicesOperation::Read, isOpen(handle, "read"));
    answer(GameServicesOperation::Read, [status, handle, callback = std::move(callback)] {
        GameServicesStatus result = status;
        std::vector<std::uint8_t> bytes;
        if (result == GameServicesStatus::Success) {
            FileStore store(DataFolder::current());
            const std::string file = cloudName(handle.name);
            // A game that was opened but not yet written has no file; that reads as Success with
            // no bytes, not as an error.
            if (store.exists(file)) {
                auto content = store.read(file);
                if (content) bytes = std::move(content).value();
                else result = GameServicesStatus::InternalError;
            }
        }
        if (callback) callback(result, bytes);
    });
}

void GameServices::showSelectionUI(std::string_view title, int maxShown, bool allowCreate, bool allowDelete,
                                   SelectionCallback callback) {
    GameServicesState& s = state();
    const bool countOk = maxShown >= 1;
    if (!countOk) Log::warning("[GameServices] selection screen asked to show " + std::to_string(maxShown) + " saved games");
    // Recorded before the verdict, so refused requests appear too. The listing is taken now, and
    // offeredChoice judges the script against it, not against the files present at delivery.
    s.selections.push_back({std::string(title), maxShown, allowCreate, allowDelete, savedGameNames(maxShown)});
    const GameServicesStatus status = admit(GameServicesOperation::ShowSelectionUI, countOk);
    SavedGameSelection selection;
    // A scripted selection lasts for one call, even one that fails. Without a script the default
    // selection is answered.
    if (s.scriptedSelection) {
        if (status == GameServicesStatus::Success) selection = offeredChoice(*s.scriptedSelection, s.selections.back());
        s.scriptedSelection.reset();
    }
    answer(GameServicesOperation::ShowSelectionUI, [status, selection, callback = std::move(callback)] {
        if (callback) callback(status, selection);
    });
}

void GameServices::reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback) {
    const bool idOk = !leaderboardId.empty();
    if (!idOk) Log::warning("[GameServices] score " + std::to_string(score) + " reported without a leaderboard id");
    // Kept before the verdict, so scoreReports() also holds scores that were refused.
    state().scores.push_back({score, std::string(leaderboardId)});
    const GameServicesStatus status = admit(GameServicesOperation::ReportScore, idOk);
    answer(GameServicesOperation::ReportScore, [status, callback = std::move(callback)] {
        if (callback) callback(status == GameServicesStatus::Success);
    });
}

// Has no callback and checks neither sign-in nor id; the request is only recorded.
void GameServices::showLeaderboard(std::string_view leaderboardId) {
    state().leaderboards.emplace_back(leaderboardId);
}

// Takes effect at once, without the delay or the scripted failures that authenticate() goes
// through.
void GameServices::setAuthenticated(bool signedIn) { state().authenticated = signedIn; }

void GameServices::setUserName(std::string name) { state().userName = std::move(name); }

// Adds to what is already queued: two of one status, then one of another, are used in that order
// by the next three calls. A count of zero or less adds nothing.
void GameServices::failNext(GameServicesOperation operation, int count, GameServicesStatus status) {
    auto& queued = state().failures[index(operation)];
    for (int i = 0; i < count; ++i) queued.push_back(status);
}

void GameServices::setDelayFrames(GameServicesOperation operation, int frames) {
    if (frames < 0) {
        Log::warning("[GameServices] negative delay " + std::to_string(frames) + " for " +
                     std::string(enumName(operation)) + "; using 0");
        frames = 0;
    }
    state().delayFrames[index(operation)] = frames;
}

void GameServices::scriptSelection(SavedGameSelection selection) { state().scriptedSelection = std::move(selection); }

const GameServicesConfig& GameServices::configuration() { return state().config; }

const std::vector<SelectionRequest>& GameServices::selectionRequests() { return state().selections; }

const std::vector<ScoreReport>& GameServices::scoreReports() { return state().scores; }

const std::vector<std::string>& GameServices::shownLeaderboards() { return state().leaderboards; }

void GameServices::reset() {
    // Pending answers look up state() when they run; one left over could sign in or open a handle
    // in the fresh state.
    PlatformCallbacks::cancel(cSource);
    state() = GameServicesState{};
}

}  // namespace engine
