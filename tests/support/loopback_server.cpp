/*
 * Runs a real HTTP server on its own threads and answers requests from a table of scripts keyed by
 * path. A request is recorded, its script is copied out, the delay is waited through, and then the
 * body goes out whole, chunked, cut short or in a trickle. The scripts, the record and the stop
 * flag are shared between the test's thread and the handlers under mMutex, which is not held while
 * a body is sent. Stopping wakes handlers that are waiting, so joining the thread doesn't have to
 * sit out a long delay.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <cassert>

namespace engine::testing {

namespace {

void sendBody(httplib::Response& response, const ScriptedAnswer& answer, std::string body) {
    if (answer.chunked) {
        // The provider runs after this function has returned, so it holds its own copy of the
        // body.
        response.set_chunked_content_provider(answer.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
            // Sends up to 4096 bytes a call: 10000 bytes go as 4096, 4096 and 1808, and the last
            // call also reports the end. An empty body writes nothing and ends at once.
            const std::size_t chunk = std::min<std::size_t>(4096, body.size() - offset);
            if (chunk > 0) sink.write(body.data() + offset, chunk);
            if (offset + chunk == body.size()) sink.done();
            return true;
        });
    } else if (answer.cutAfterBytes) {
        const std::size_t cut = std::min(*answer.cutAfterBytes, body.size());
        // The announced length is the whole body's, so the client can tell it was cut: with 100
        // bytes and a cut at 40, the first call sends 40 and the next, at offset 40, fails.
        response.set_content_provider(body.size(), answer.contentType,
                                      [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset >= cut) return false;  // drops the connection
                                          sink.write(body.data() + offset, cut - offset);
                                          return true;
                                      });
    } else {
        response.set_content(body, answer.contentType);
    }
}

}  // namespace

LoopbackServer::LoopbackServer() : mServer(std::make_unique<httplib::Server>()) {
    // One exchange per connection, so stop() never waits on an idle keep-alive.
    mServer->set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        respond(request, response);
    };
    mServer->Get(".*", handle);
    mServer->Post(".*", handle);
    // Binding happens here and not in the thread, so the port is known as soon as the constructor
    // returns.
    mPort = mServer->bind_to_any_port("127.0.0.1");
    assert(mPort > 0);
    // Connections queue on the bound socket until the thread accepts them.
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    // stop() is a no-op on a server that has not started listening yet.
    for (int tries = 0; tries < 2000 && !mServer->is_running(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() { stop(); }

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + std::string(path);
}

void LoopbackServer::script(std::string path, ScriptedAnswer answer) {
    // A second script for a path replaces the first; a request already being answered keeps the
    // copy it took.
    std::lock_guard lock(mMutex);
    mScripts.insert_or_assign(std::move(path), std::move(answer));
}

std::vector<ReceivedRequest> LoopbackServer::received() const {
    std::lock_guard lock(mMutex);
    return mReceived;
}

void LoopbackServer::stop() {
    {
        // The flag is set under the lock so that a handler can't check it, miss the notification
        // and then sleep. The lock is released before the join, because handlers need it to
        // finish.
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mServer->stop();
    // The check lets the destructor call stop() again after a test has done so.
    if (mThread.joinable()) mThread.join();
}

void LoopbackServer::respond(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received{request.method, request.path, {}, request.body};
    // emplace keeps the first value when a header name is repeated.
    for (const auto& [name, value] : request.headers) received.headers.emplace(name, value);
    {
        std::lock_guard lock(mMutex);
        // Recorded before the script lookup and the delay, so received() also shows requests that
        // get a 404 or are still waiting.
        mReceived.push_back(std::move(received));
    }
    const std::optional<ScriptedAnswer> answer = answerFor(request.path);
    if (!answer) {
        response.status = 404;
        response.set_content("no script for " + request.path, "text/plain");
        return;
    }
    waitUnlessStopping(answer->delay);
    response.status = answer->status;
    for (const auto& [name, value] : answer->headers) response.set_header(name, value);
    if (answer->trickle && !answer->chunked && !answer->cutAfterBytes) {
        trickleBody(response, *answer);
        return;
    }
    sendBody(response, *answer, answer->echo ? request.body : answer->body);
}

void LoopbackServer::trickleBody(httplib::Response& response, const ScriptedAnswer& answer) {
    const ScriptedAnswer::Trickle trickle = *answer.trickle;
    response.set_content_provider(
        answer.body.size(), answer.contentType,
        [this, body = answer.body, trickle](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (!waitUnlessStopping(trickle.every)) return false;  // drops the connection
            sink.write(body.data() + offset, std::min(trickle.bytes, body.size() - offset));
            return true;
        });
}

std::optional<ScriptedAnswer> LoopbackServer::answerFor(const std::string& path) const {
    std::lock_guard lock(mMutex);
    const auto found = mScripts.find(path);
    return found != mScripts.end() ? std::optional<ScriptedAnswer>(found->second) : std::nullopt;
}

bool LoopbackServer::waitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(mMutex);
    // The predicate ignores spurious wakes, and its value decides the result: true after the full
    // delay, false once stopping.
    return !mWake.wait_for(lock, delay, [this] { return mStopping; });
}

}  // namespace engine::testing
