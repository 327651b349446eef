/*
 * Runs a loopback HTTP server on its own thread and gives each request either the rules' answer or
 * a chosen fault. POSTs go to respond, which records them and picks the fault through faultFor;
 * bundle requests go to respondBundle. mMutex guards the scripts, the records, the rules and the
 * stopping flag. It isn't recursive, so scriptedFault expects it held while pause must be called
 * without it. Held answers wait in pause until stop() wakes them.
 */
#include "app/game_server_stand_in.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cassert>

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr std::array cGarbage = {GameServerFault::NotJson, GameServerFault::Array, GameServerFault::NumbersForTexts,
                                 GameServerFault::Oversized, GameServerFault::Nested};

// NumbersForTexts is valid JSON with the expected names, so only a check of the value types tells
// it from a good answer.
std::string garbageBody(GameServerFault fault) {
    switch (fault) {
    case GameServerFault::NotJson: return "<html><body>Service Unavailable</body></html>";
    case GameServerFault::Array: return R"(["ver","12","code","TW00000000"])";
    case GameServerFault::NumbersForTexts: return R"({"ver":12,"code":20260101,"count":3,"campaign_id":4})";
    case GameServerFault::Oversized: return R"({"ver":")" + std::string(70'000, '9') + R"("})";
    default: return R"({"ver":)" + std::string(40, '[') + "1" + std::string(40, ']') + "}";  // Nested
    }
}

}  // namespace

// A port of 127.0.0.1 held by a socket that never listens, so every
// connection to it is refused and no one else takes it meanwhile.
class GameServerStandIn::ClosedPort {
public:
    ClosedPort() : mSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves the port at 0, which lets the system choose a free one;
        // getsockname then reads back which. If any call fails, mPort stays 0.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (mSocket >= 0 && ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            mPort = ntohs(address.sin_port);
        }
    }
    ~ClosedPort() {
        if (mSocket >= 0) ::close(mSocket);
    }
    // A copy would close the same descriptor twice.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return mPort; }

private:
    int mSocket;
    int mPort = 0;
};

// Names must match exactly. Redirect and the single kinds of garbage have no mode name; they are
// reached through the constructor or script().
std::optional<GameServerFault> GameServerStandIn::parseMode(std::string_view mode) {
    static constexpr std::array<std::pair<std::string_view, GameServerFault>, 8> cModes = {{
        {"serve", GameServerFault::None},
        {"update", GameServerFault::NewerVersion},
        {"refused", GameServerFault::Refused},
        {"error", GameServerFault::ErrorStatus},
        {"silent", GameServerFault::Silent},
        {"trickled", GameServerFault::Trickled},
        {"cut", GameServerFault::Cut},
        {"garbage", GameServerFault::Garbage},
    }};
    for (const auto& [name, fault] : cModes) {
        if (name == mode) return fault;
    }
    return std::nullopt;
}

GameServerStandIn::GameServerStandIn(GameServerRules rules, GameServerFault fault, std::filesystem::path bundleFolder)
    : mServer(std::make_unique<httplib::Server>()),
      mClosedPort(std::make_unique<ClosedPort>()),
      mFault(fault),
      mRules(std::move(rules)),
      mBundleFolder(std::move(bundleFolder)) {
    // One exchange per connection, so stop() never waits on an idle keep-alive.
    mServer->set_keep_alive_max_count(1);
    // Takes every path, so an unknown one gets the rules' own 404.
    mServer->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        respond(request, response);
    });
    mServer->Get(std::string(cBundlePath) + ".*", [this](const httplib::Request& request, httplib::Response& response) {
        respondBundle(request, response);
    });
    mPort = mServer->bind_to_any_port("127.0.0.1");
    assert(mPort > 0 && mClosedPort->port() > 0);
    // Started last, once the handlers and the port are set. The loop below gives it 2000 tries of
    // at least 1 ms each to start listening.
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    // stop() is a no-op on a server that has not started listening yet.
    for (int tries = 0; tries < 2000 && !mServer->is_running(); ++tries) std::this_thread::sleep_for(1ms);
    // Starting and then stopping leaves baseUrl() with a real port number on which nothing listens
    // any more.
    if (fault == GameServerFault::Refused) stop();
}

GameServerStandIn::~GameServerStandIn() { stop(); }

std::string GameServerStandIn::baseUrl() const { return "http://127.0.0.1:" + std::to_string(mPort); }

// One listener can't refuse some paths and accept others, so refused paths are sent to another
// port. With "/bundles/" scripted Refused, "/bundles/gao" gets the closed port while other paths
// keep mPort.
int GameServerStandIn::portFor(std::string_view path) const {
    std::lock_guard lock(mMutex);
    return scriptedFault(path) == GameServerFault::Refused ? mClosedPort->port() : mPort;
}

void GameServerStandIn::script(std::string path, GameServerFault fault) {
    std::lock_guard lock(mMutex);
    mScripts.insert_or_assign(std::move(path), fault);
}

// An exact script beats any prefix, then the longest prefix wins, then the server's own fault.
// With "/pipw/" Silent and "/pipw/intro/" Cut, "/pipw/intro/issue" is cut and "/pipw/version/last"
// is silent. A script without the final slash matches only itself, and scripting None exempts a
// path.
GameServerFault GameServerStandIn::scriptedFault(std::string_view path) const {
    if (const auto exact = mScripts.find(path); exact != mScripts.end()) return exact->second;
    std::size_t longest = 0;
    GameServerFault fault = mFault;
    for (const auto& [scripted, scriptedFault] : mScripts) {
        if (scripted.ends_with('/') && path.starts_with(scripted) && scripted.size() > longest) {
            longest = scripted.size();
            fault = scriptedFault;
        }
    }
    return fault;
}

// Looks at the whole server's fault alone, not the scripts; mFault is const, so no lock is needed.
bool GameServerStandIn::holdsAnswers() const {
    return mFault == GameServerFault::Silent || mFault == GameServerFault::Trickled;
}

bool GameServerStandIn::holdsAnswersOn(std::string_view path) const {
    std::lock_guard lock(mMutex);
    const GameServerFault fault = scriptedFault(path);
    return fault == GameServerFault::Silent || fault == GameServerFault::Trickled;
}


std::vector<GameServerStandIn::Received> GameServerStandIn::received() const {
    std::lock_guard lock(mMutex);
    return mReceived;
}

// Can be called again, as the destructor does after an explicit stop.
void GameServerStandIn::stop() {
    {
        std::lock_guard lock(mMutex);
        // Set under the mutex so that a handler between its check and its wait can't miss the
        // wake-up. Waking comes before the join, or a silent answer would hold the thread for its
        // full 24 hours.
        mStopping = true;
    }
    mWake.notify_all();
    mServer->stop();
    if (mThread.joinable()) mThread.join();
}

GameServerFault GameServerStandIn::faultFor(const std::string& path, const std::string& body) {
    std::lock_guard lock(mMutex);
    // Recorded before the fault is chosen, so requests that are never answered show up in
    // received() too.
    mReceived.push_back({path, body});
    GameServerFault fault = scriptedFault(path);
    // The counter is shared by all paths: requests one to five get NotJson to Nested, and the
    // sixth starts over.
    if (fault == GameServerFault::Garbage) fault = cGarbage[mGarbageServed++ % cGarbage.size()];
    return fault;
}

void GameServerStandIn::respond(const httplib::Request& request, httplib::Response& response) {
    const GameServerFault fault = faultFor(request.path, request.body);
    switch (fault) {
    case GameServerFault::ErrorStatus:
        response.status = 500;
        response.set_content("internal error", "text/plain");
        return;
    case GameServerFault::Redirect: response.set_redirect("/moved" + request.path, 302); return;
    case GameServerFault::Silent:
        // Returns early only when the server stops.
        pause(24h);
        response.status = 503;
        return;
    case GameServerFault::Trickled:
        trickle(response, R"({"ver":"12","code":"TW00000000","count":"0"})", "application/json");
        return;
    case GameServerFault::Cut: {
        const std::string body = R"({"ver":"12","code":"TW00000000","count":"0","campaign_id":"0"})";
        // Announces all 62 bytes but sends 31; the second call, at offset 31, ends it. The body is
        // captured by value because the provider runs after this method has returned.
        response.set_content_provider(body.size(), "application/json",
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;  // drops the connection
                                          sink.write(body.data(), body.size() / 2);
                                          return true;
                                      });
        return;
    }
    case GameServerFault::NotJson:
    case GameServerFault::Array:
    case GameServerFault::NumbersForTexts:
    case GameServerFault::Oversized:
    case GameServerFault::Nested: response.set_content(garbageBody(fault), "application/json"); return;
    // Changes only the version answer; the other paths reply as usual.
    case GameServerFault::NewerVersion: answerRules(request, response, true); return;
    default: answerRules(request, response, false); return;  // Refused and Garbage never get here
    }
}

void GameServerStandIn::answerRules(const httplib::Request& request, httplib::Response& response, bool newerVersion) {
    GameServerRules::Fields fields;
    for (const auto& [name, value] : request.params) fields.emplace(name, value);  // the first of a repeated name
    // The rules change their state as they answer, so parallel requests must take turns.
    std::lock_guard lock(mMutex);
    const GameServerRules::Answer answer = mRules.answer(request.path, fields, newerVersion);
    response.status = answer.status;
    response.set_content(answer.body, answer.status == 200 ? "application/json" : "text/plain");
}

void GameServerStandIn::trickle(httplib::Response& response, std::string body, std::string contentType) {
    // Sends one byte per call, each after a second's pause, so a 44-byte body takes about 44
    // seconds. A stop during a pause ends the transfer.
    response.set_content_provider(body.size(), contentType,
                                  [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (!pause(1s)) return false;
                                      sink.write(body.data() + offset, 1);
                                      return true;
                                  });
}

bool GameServerStandIn::pause(std::chrono::milliseconds delay) {
    std::unique_lock lock(mMutex);
    // The wait releases the mutex, so other requests go on meanwhile. wait_for returns the
    // stopping flag, hence the negation; if the server is already stopping, it returns at once.
    return !mWake.wait_for(lock, delay, [this] { return mStopping; });
}

}  // namespace app
