#pragma once

#include "app/game_server_rules.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace app {

// How the stand-in answers: as the game server would, or one of the ways a
// real server and network let a phone down.
enum class GameServerFault {
    None,
    NewerVersion,  // as the game server would once a newer version is out
    Refused,      // nothing listens on the port
    ErrorStatus,  // 500
    Redirect,     // 302 elsewhere
    Silent,       // holds the request, never answers
    Trickled,     // a few bytes of the answer a second
    Cut,          // announces the whole answer, closes half way
    NotJson,
    Array,
    NumbersForTexts,
    Oversized,  // beyond what the game reads
    Nested,     // deeper than the game reads
    Garbage,    // each request the next of NotJson .. Nested
};

// The runner's game server on 127.0.0.1, at a free port, so runs and tests
// never reach a real one; it is the content server too, handing out the
// packed bundles at "/bundles/NAME" (GET and HEAD, 404 for a name it does
// not hold). It serves from its own threads from construction until stop()
// or destruction; one fault for the whole server (the runner's
// --game-server) and a fault per path over it (the runner's
// --content-server scripts "/bundles/").
class GameServerStandIn {
public:
    // Where the content server keeps its bundles.
    static constexpr std::string_view cBundlePath = "/bundles/";

    struct Received {
        std::string path;
        std::string body;  // the form as it came, in the order sent
    };

    // "serve", "update", "refused", "error", "silent", "trickled", "cut", "garbage".
    static std::optional<GameServerFault> parseMode(std::string_view mode);
    // Where the build packed the bundles.
    static std::filesystem::path packedBundleFolder();

    GameServerStandIn(GameServerRules rules, GameServerFault fault = GameServerFault::None,
                      std::filesystem::path bundleFolder = packedBundleFolder());
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    // "http://127.0.0.1:PORT", no trailing slash.
    std::string baseUrl() const;
    // The port that answers a path: one where nothing listens once the path
    // is scripted refused.
    int portFor(std::string_view path) const;
    // A path ending in "/" scripts every path below it; the longest script wins.
    void script(std::string path, GameServerFault fault);
    // Every answer is held back (silent, trickled): nothing is worth waiting for.
    bool holdsAnswers() const;
    // The answers on this path are held back, though not all of them.
    bool holdsAnswersOn(std::string_view path) const;
    std::vector<Received> received() const;
    // What each bundle request got since the last call, in arrival order:
    // "GET /bundles/gao 200", "HEAD /bundles/zou 404", "GET /bundles/gao held".
    std::vector<std::string> takeBundleExchanges();
    // Afterwards the port refuses connections; held answers are dropped.
    void stop();

private:
    class ClosedPort;

    void respond(const httplib::Request& request, httplib::Response& response);
    void respondBundle(const httplib::Request& request, httplib::Response& response);
    // What the bundle's answer was, for its exchange line.
    std::string answerBundle(GameServerFault fault, const std::string& name, bool head, httplib::Response& response);
    GameServerFault scriptedFault(std::string_view path) const;  // mMutex held
    void answerRules(const httplib::Request& request, httplib::Response& response, bool newerVersion);
    void trickle(httplib::Response& response, std::string body, std::string contentType);
    GameServerFault faultFor(const std::string& path, const std::string& body);
    // False when the server is stopping.
    bool pause(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::unique_ptr<ClosedPort> mClosedPort;
    std::thread mThread;
    const GameServerFault mFault;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    GameServerRules mRules;
    const std::filesystem::path mBundleFolder;
    std::map<std::string, GameServerFault, std::less<>> mScripts;
    std::vector<Received> mReceived;
    std::vector<std::string> mBundleExchanges;
    int mGarbageServed = 0;
    int mGarbageBundlesServed = 0;
};

}  // namespace app
