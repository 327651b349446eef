#pragma once

#include "engine/net/response_headers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct RequestState;
}

// A request made through WebRequests, polled by its owner. Everything it
// shows changes only inside WebRequests::step (and cancel), so a transfer
// that completes is seen as done from the frame after the step that saw it;
// a refused address is done from the start.
// Dropping the handle cancels a request still in flight. An empty handle
// reads as done, with an error.
//
// error() is empty exactly when a 2xx answer arrived whole. Any other answer
// (404, or a 3xx, since redirects are not followed) is done with the error
// naming the status line, and keeps its code, headers and body; a request
// that got no answer has code 0 and no "STATUS" header.
class WebRequest {
public:
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<detail::RequestState> state);
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const;
    const std::string& error() const;
    int responseCode() const;
    const std::string& body() const;
    const ResponseHeaders& headers() const;
    std::optional<std::string> header(std::string_view name) const { return headers().find(name); }
    const std::string& url() const;

    // Of the body, 0..1; 0 while the length is unknown, 1 once done (whether or not it succeeded).
    float progress() const;
    std::uint64_t bytesReceived() const;

    // Done at once with the error "cancelled"; nothing once done.
    void cancel();

private:
    const detail::RequestState& state() const;

    std::shared_ptr<detail::RequestState> mState;
};

}  // namespace engine
