#pragma once

#include "app/game_server_rules.h"

#include <condition_variable>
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
// never reach a real one. It serves from its own threads from construction
// until stop() or destruction; one fault for the whole server (the runner's
// --game-server) and, for tests, a fault per path over it.
class GameServerStandIn {
public:
    struct Received {
        std::string path;
        std::string body;  // the form as it came, in the order sent
    };

    // "serve", "update", "refused", "error", "silent", "trickled", "cut", "garbage".
    static std::optional<GameServerFault> parseMode(std::string_view mode);

    GameServerStandIn(GameServerRules rules, GameServerFault fault = GameServerFault::None);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    // "http://127.0.0.1:PORT", no trailing slash.
    std::string baseUrl() const;
    void script(std::string path, GameServerFault fault);
    // Every answer is held back (silent, trickled): nothing is worth waiting for.
    bool holdsAnswers() const;
    std::vector<Received> received() const;
    // Afterwards the port refuses connections; held answers are dropped.
    void stop();

private:
    void respond(const httplib::Request& request, httplib::Response& response);
    void answerRules(const httplib::Request& request, httplib::Response& response, bool newerVersion);
    void trickle(httplib::Response& response, std::string body);
    GameServerFault faultFor(const std::string& path, const std::string& body);
    // False when the server is stopping.
    bool pause(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::thread mThread;
    const GameServerFault mFault;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    GameServerRules mRules;
    std::map<std::string, GameServerFault> mScripts;
    std::vector<Received> mReceived;
    int mGarbageServed = 0;
};

}  // namespace app
