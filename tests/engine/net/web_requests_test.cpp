/*
 * Runs WebRequests against a scripted loopback server and checks what a request handle reports at
 * each stage. A call to get, head or post returns a handle at once, and the transfer then advances
 * through step() until isDone() is true. Refused addresses are the exception: their handle is
 * done, with an error, before the call returns. Failures are read from error(), which is empty on
 * success, while the status, headers and body that did arrive stay readable beside it.
 */
#include "engine/net/web_requests.h"

#include "engine/base/log.h"
#include "engine/net/address_policy.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_for_work.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Optional;
using testing::LoopbackServer;
using testing::ScriptedAnswer;

// Pumps step() until the request reports done. Callers assert the result before they read the
// answer, because the fields they check are final only once the request has ended.
bool stepUntilDone(WebRequests& web, const WebRequest& request) {
    return testing::stepUntilWorkEnds([&] { web.step(); }, [&] { return request.isDone(); });
}

// Changes the stall limit alone and leaves the other limits at their defaults.
RequestLimits stallsAfter(std::chrono::seconds limit) {
    RequestLimits limits;
    limits.stallLimit = limit;
    return limits;
}

TEST(WebRequests, GetDeliversBodyAndHeadersWithTheStatusLine) {
    LoopbackServer server;
    server.script("/hello", {.headers = {{"X-Tag", "abc"}, {"X-Many", "1"}}, .body = "hi there"});
    WebRequests web;

    WebRequest request = web.get(server.url("/hello"));
    std::this_thread::sleep_for(50ms);  // the server could have answered; nothing moves outside step()
    EXPECT_FALSE(request.isDone());
    // The request counts as in flight from the call itself, before the first step.
    EXPECT_EQ(web.inFlight(), 1u);
    ASSERT_TRUE(stepUntilDone(web, request));

    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.body(), "hi there");
    EXPECT_EQ(request.bytesReceived(), 8u);
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_THAT(request.header("STATUS"), Optional(std::string("HTTP/1.1 200 OK")));
    EXPECT_THAT(request.header("x-tag"), Optional(std::string("abc")));
    // The script names no content type, so this one is supplied by the loopback server.
    EXPECT_THAT(request.header("CONTENT-TYPE"), Optional(std::string("text/plain")));
    EXPECT_EQ(request.header("X-Absent"), std::nullopt);
    EXPECT_EQ(web.inFlight(), 0u);
}

TEST(WebRequests, HeadReportsTheLengthWithoutTheBody) {
    LoopbackServer server;
    // The length is what a GET would have brought: the header must say 1234 while the body stays
    // empty.
    server.script("/bundle", {.body = std::string(1234, 'x')});
    WebRequests web;

    WebRequest request = web.head(server.url("/bundle"));
    ASSERT_TRUE(stepUntilDone(web, request));

    EXPECT_EQ(request.error(), "");
    EXPECT_THAT(request.header("Content-Length"), Optional(std::string("1234")));
    EXPECT_EQ(request.body(), "");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "HEAD");
}

TEST(WebRequests, PostSendsTheFormEncodedInFieldOrder) {
    LoopbackServer server;
    server.script("/form", {.echo = true});
    WebRequests web;
    WebForm form;
    // The values hold characters with a meaning of their own in a form. In "Pip & Co=1+1" the
    // space becomes %20, & becomes %26, = becomes %3D and + becomes %2B, so none of them can be
    // read as a separator.
    form.add("ver", "1.2").add("name", "Pip & Co=1+1").add("a", "").add("text", "ü日本~ok");

    WebRequest request = web.post(server.url("/form"), form);
    ASSERT_TRUE(stepUntilDone(web, request));

    // The server echoes what it received, so the same text is expected as the answer's body and in
    // the server's own record.
    const std::string expected = "ver=1.2&name=Pip%20%26%20Co%3D1%2B1&a=&text=%C3%BC%E6%97%A5%E6%9C%AC~ok";
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.body(), expected);
    const std::vector<testing::ReceivedRequest> log = server.received();
    ASSERT_EQ(log.size(), 1u);
    const testing::ReceivedRequest& received = log[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, expected);
    EXPECT_EQ(received.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // An Expect header would ask the server for an interim answer before the body is sent, so the
    // form must go out without one.
    EXPECT_EQ(received.headers.count("Expect"), 0u);
}

// An answer outside 2xx is done with an error naming it, and keeps what came.
TEST(WebRequests, AnswersOutside2xxAreErrorsThatKeepTheAnswer) {
    struct Case {
        const char* label;
        ScriptedAnswer answer;
        const char* status;
    };
    // The redirect case needs /target to be scripted as well. If the redirect were followed, the
    // body would read "the redirect target" and the server would have recorded two requests
    // instead of one.
    const Case cases[] = {
        {"not found", {.status = 404, .body = "gone"}, "HTTP/1.1 404 Not Found"},
        {"server error", {.status = 503, .body = "busy"}, "HTTP/1.1 503 Service Unavailable"},
        {"redirect, not followed", {.status = 301, .headers = {{"Location", "/target"}}, .body = "moved"},
         "HTTP/1.1 301 Moved Permanently"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoopbackServer server;
        server.script("/asked", c.answer);
        server.script("/target", {.body = "the redirect target"});
        WebRequests web;

        WebRequest request = web.get(server.url("/asked"));
        ASSERT_TRUE(stepUntilDone(web, request));

        EXPECT_EQ(request.error(), std::string("answered ") + c.status);
        EXPECT_EQ(request.responseCode(), c.answer.status);
        EXPECT_THAT(request.header("STATUS"), Optional(std::string(c.status)));
        EXPECT_EQ(request.body(), c.answer.body);
        EXPECT_EQ(server.received().size(), 1u);
    }
}

TEST(WebRequests, NoAnswerMeansAnErrorAndNoStatus) {
    struct Case {
        const char* label;
        ScriptedAnswer answer;
        RequestLimits limits;
        const char* reason;
    };
    // With the stall limit at zero, the request has to end by its total time-out of 300 ms, and
    // the expected reason tells the two limits apart.
    RequestLimits timesOut;
    timesOut.stallLimit = 0s;
    timesOut.timeout = 300ms;
    // The 20 s delay is far beyond either limit, so the server cannot answer before the request
    // gives up.
    const Case cases[] = {
        {"stalls past the stall limit", {.delay = 20s}, stallsAfter(1s), "too slow"},
        {"runs past the time-out", {.delay = 20s}, timesOut, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoopbackServer server;
        server.script("/slow", c.answer);
        WebRequests web;

        WebRequest request = web.get(server.url("/slow"), c.limits);
        ASSERT_TRUE(stepUntilDone(web, request));

        EXPECT_THAT(request.error(), HasSubstr(c.reason));
        // Zero stands for no response code, as no status line ever arrived.
        EXPECT_EQ(request.responseCode(), 0);
        EXPECT_FALSE(request.headers().contains("STATUS"));
        EXPECT_TRUE(request.headers().entries().empty());
    }
}

TEST(WebRequests, RefusedConnectionIsDoneWithAnErrorAndNoStatus) {
    LoopbackServer server;
    // The address is taken while the server still has its port. Once it stops, nothing listens
    // there and the connection is refused.
    const std::string url = server.url("/anything");
    server.stop();
    WebRequests web;

    WebRequest request = web.get(url);
    ASSERT_TRUE(stepUntilDone(web, request));

    // Leaving out the first letter lets the text match both "Connect" and "connect".
    EXPECT_THAT(request.error(), HasSubstr("onnect"));
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.headers().contains("STATUS"));
}

TEST(WebRequests, AnswerCutShortIsAnErrorAfterTheStatus) {
    LoopbackServer server;
    // The connection closes after 100 of the 5000 body bytes. The status line precedes the body,
    // so it has arrived by then and must survive the error.
    server.script("/cut", {.body = std::string(5000, 'b'), .cutAfterBytes = 100});
    WebRequests web;

    WebRequest request = web.get(server.url("/cut"));
    ASSERT_TRUE(stepUntilDone(web, request));

    EXPECT_NE(request.error(), "");
    EXPECT_THAT(request.header("STATUS"), Optional(std::string("HTTP/1.1 200 OK")));
    // How much of the body arrives before the cut is left open; it must just be less than the
    // whole.
    EXPECT_LT(request.body().size(), 5000u);
}

TEST(WebRequests, BodiesOverTheSizeLimitFail) {
    struct Case {
        const char* label;
        bool chunked;
        std::size_t bodyBytes;
        bool fits;
    };
    // The limit is inclusive: 10,000 bytes pass and 10,001 fail. A chunked answer announces no
    // length, so there the excess shows only as the bytes come in.
    const Case cases[] = {
        {"announced length, over", false, 10'001, false},
        {"announced length, exactly the limit", false, 10'000, true},
        {"no length announced, over", true, 50'000, false},
        {"no length announced, exactly the limit", true, 10'000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoopbackServer server;
        server.script("/big", {.body = std::string(c.bodyBytes, 'z'), .chunked = c.chunked});
        WebRequests web;
        RequestLimits limits;
        limits.maxBodyBytes = 10'000;

        WebRequest request = web.get(server.url("/big"), limits);
        ASSERT_TRUE(stepUntilDone(web, request));

        if (c.fits) {
            EXPECT_EQ(request.error(), "");
            EXPECT_EQ(request.body().size(), c.bodyBytes);
        } else {
            EXPECT_EQ(request.error(), "answer is larger than the limit of 10000 bytes");
            // Even a failed request must not hold more than the limit allows.
            EXPECT_LE(request.body().size(), 10'000u);
        }
    }
}

TEST(WebRequests, ProgressClimbsToOneAndIsZeroWhileTheLengthIsUnknown) {
    // The same 4 MiB body is sent both ways. With a length, progress can be a fraction of the
    // total; chunked, there is no total to divide by, so it stays at zero and goes to one when the
    // request is done.
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with length");
        LoopbackServer server;
        server.script("/large", {.body = std::string(4 << 20, 'p'), .chunked = chunked});
        WebRequests web;

        WebRequest request = web.get(server.url("/large"));
        float last = request.progress();
        EXPECT_EQ(last, 0.0f);
        // Checks progress after each step rather than just at the end, so a value that falls back
        // between two steps is caught.
        const auto step = [&] {
            web.step();
            const float now = request.progress();
            EXPECT_GE(now, last);
            // The step that finishes the request is left out, because progress may become one
            // there.
            if (chunked && !request.isDone()) {
                EXPECT_EQ(now, 0.0f);
            }
            last = now;
        };
        ASSERT_TRUE(testing::stepUntilWorkEnds(step, [&] { return request.isDone(); }));
        EXPECT_EQ(request.error(), "");
        EXPECT_EQ(request.bytesReceived(), 4u << 20);
        EXPECT_EQ(request.progress(), 1.0f);
    }
}

TEST(WebRequests, CancelAndReleaseEndATransferAtOnce) {
    LoopbackServer server;
    server.script("/slow", {.delay = 20s});
    WebRequests web;

    WebRequest cancelled = web.get(server.url("/slow"));
    // Held in an optional so that the handle can be destroyed in the middle of the test while the
    // other one lives on.
    std::optional<WebRequest> released = web.get(server.url("/slow"));
    // A few steps get both transfers going; the 20 s delay keeps them unanswered.
    for (int frame = 0; frame < 5; ++frame) web.step();
    ASSERT_EQ(web.inFlight(), 2u);

    cancelled.cancel();
    // No step runs between cancel() and these checks, so the cancellation has to take effect
    // inside the call.
    EXPECT_TRUE(cancelled.isDone());
    EXPECT_EQ(cancelled.error(), "cancelled");
    EXPECT_FALSE(cancelled.headers().contains("STATUS"));
    EXPECT_EQ(web.inFlight(), 1u);

    // Destroying the handle takes its transfer out of flight, again without a step.
    released.reset();
    EXPECT_EQ(web.inFlight(), 0u);

    // A second cancel must leave the finished request and its error as they are.
    cancelled.cancel();
    EXPECT_EQ(cancelled.error(), "cancelled");
}

TEST(WebRequests, CancelAfterCompletionChangesNothing) {
    LoopbackServer server;
    server.script("/done", {.body = "kept"});
    WebRequests web;
    WebRequest request = web.get(server.url("/done"));
    ASSERT_TRUE(stepUntilDone(web, request));

    // The request has already succeeded, so cancelling must not put an error over the result or
    // drop the body.
    request.cancel();
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.body(), "kept");
}

TEST(WebRequests, OnlyHttpAndHttpsAddressesAreFetched) {
    // Besides other schemes, the list has an address with no scheme, one with no host, an empty
    // one and one with a leading space, which is not trimmed away.
    const char* refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "127.0.0.1/x",
                             "http://", "", " http://127.0.0.1/"};
    WebRequests web;
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // A fresh capture for each address lets the test expect exactly one log entry per refusal.
        LogCapture log;
        WebRequest request = web.get(url);
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.error(), "not an http or https address");
        EXPECT_EQ(web.inFlight(), 0u);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.entries()[0].message, HasSubstr("[WebRequests] refused \"" + std::string(url) + "\""));
    }

    LoopbackServer server;
    server.script("/x", {.body = "fine"});
    std::string upperCase = server.url("/x");
    // Replaces the four letters of "http" at the front. Schemes are compared without regard to
    // case, so this address must still be fetched.
    upperCase.replace(0, 4, "HTTP");
    WebRequest request = web.get(upperCase);
    ASSERT_TRUE(stepUntilDone(web, request));
    EXPECT_EQ(request.body(), "fine");
}

// The test main keeps every request on loopback, as headless runs do.
TEST(WebRequests, OnLoopbackOnlyAnAddressOffThisMachineFailsInTheCall) {
    ASSERT_TRUE(AddressPolicy::loopbackOnly());
    struct Case {
        const char* url;
        bool loopback;
    };
    const Case cases[] = {
        {"https://game.tiddlewhirl.example/pipw/version/last", false},
        {"http://127.0.0.1.example/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://1270.0.0.1/", false},
        {"http://127.0.0.1:9/x", true},
        {"http://127.1.2.3/", true},
        {"http://user@127.0.0.1/", true},
        {"http://LocalHost:80/", true},
        {"http://[::1]:80/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AddressPolicy::isLoopback(c.url), c.loopback);
    }

    WebRequests web;
    LogCapture log;
    WebRequest request = web.get(cases[0].url);
    // The request is done before any step, so nothing was queued for the network.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "not an address on this machine");
    EXPECT_EQ(web.inFlight(), 0u);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);

    LoopbackServer server;
    server.script("/x", {.body = "fine"});
    // The refusal concerns that one request: the same WebRequests still serves a loopback address,
    // and the handle can be assigned a new request.
    request = web.get(server.url("/x"));
    ASSERT_TRUE(stepUntilDone(web, request));
    EXPECT_EQ(request.body(), "fine");
}

// A stood-in host is answered on loopback at whatever port is asked, under
// its own name; any other host stays off limits.
TEST(WebRequests, AStoodInHostIsAnsweredOnLoopbackUnderItsOwnName) {
    ASSERT_TRUE(AddressPolicy::loopbackOnly());
    LoopbackServer server;
    server.script("/bundles/gao", {.body = "packed"});
    WebRequests web;
    // The port is cut from the server's own address: for one ending in :5000, the text after the
    // last colon gives 5000.
    web.standIn("content.example", std::stoi(server.url("").substr(server.url("").rfind(':') + 1)));

    // The port in the address does not choose where the request goes, as both cases reach the same
    // server. It does show in the Host header, which carries 8080 when the address names it.
    const struct {
        const char* url;
        const char* host;  // as the request names it
    } cases[] = {
        {"http://content.example/bundles/gao", "content.example"},
        {"http://content.example:8080/bundles/gao", "content.example:8080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request = web.get(c.url);
        ASSERT_TRUE(stepUntilDone(web, request));
        EXPECT_EQ(request.error(), "");
        EXPECT_EQ(request.body(), "packed");
        EXPECT_EQ(server.received().back().headers.at("Host"), c.host);
    }
    LogCapture log;
    WebRequest other = web.get("http://other.example/bundles/gao");
    EXPECT_TRUE(other.isDone());
    EXPECT_EQ(other.error(), "not an address on this machine");
    // Two requests are the two cases above, so the refused one never reached the server.
    EXPECT_EQ(server.received().size(), 2u);
}

TEST(WebRequests, ShuttingDownEndsRequestsInFlight) {
    LoopbackServer server;
    server.script("/slow", {.delay = 20s});
    // Declared outside the block so that the handle outlives the WebRequests that made it.
    WebRequest request;
    {
        WebRequests web;
        request = web.get(server.url("/slow"));
        web.step();
    }
    // The handle is read after its WebRequests is gone, so its final state must not depend on that
    // object.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "web requests shut down");
}

TEST(WebRequests, EmptyHandleReadsAsDoneWithAnError) {
    // A default-made handle has no transfer behind it. Reading as done keeps a loop that waits for
    // isDone() from running forever.
    const WebRequest request;
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "no request");
    EXPECT_EQ(request.progress(), 1.0f);
}

}  // namespace
}  // namespace engine
