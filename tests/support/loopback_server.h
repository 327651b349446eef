#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine::testing {

// What the loopback server answers on one path, for GET, HEAD and POST alike.
// Every member has an initializer so designated lists may skip any of them.
struct ScriptedAnswer {
    int status = 200;  // the reason phrase is the standard one for the code
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    std::string contentType = "text/plain";
    // Real time before anything is sent; stopping the server cuts it short.
    std::chrono::milliseconds delay{0};
    // Sent in chunks with no length announced.
    bool chunked = false;
    // Unless chunked: announces the whole body's length, then closes the
    // connection after this many bytes.
    std::optional<std::size_t> cutAfterBytes{};
    // The body is what the request sent instead.
    bool echo = false;
    // Unless chunked or cut: announces the whole body's length, then sends
    // `bytes` of it every `every` of real time; stopping the server cuts it.
    struct Trickle {
        std::size_t bytes = 1;
        std::chrono::milliseconds every{100};
    };
    std::optional<Trickle> trickle{};
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names as the client spelled them
    std::string body;
};

// A scripted HTTP server on 127.0.0.1 at a free port, serving from its own
// threads from construction until stop() or destruction. A path with no
// script answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT" + path.
    std::string url(std::string_view path) const;
    void script(std::string path, ScriptedAnswer answer);
    // In arrival order.
    std::vector<ReceivedRequest> received() const;
    // Afterwards the port refuses connections.
    void stop();

private:
    void respond(const httplib::Request& request, httplib::Response& response);
    void trickleBody(httplib::Response& response, const ScriptedAnswer& answer);
    std::optional<ScriptedAnswer> answerFor(const std::string& path) const;
    // False when the server is stopping.
    bool waitUnlessStopping(std::chrono::milliseconds delay);

    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::thread mThread;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    std::map<std::string, ScriptedAnswer> mScripts;
    std::vector<ReceivedRequest> mReceived;
};

}  // namespace engine::testing
