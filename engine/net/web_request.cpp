/*
 * Reads and cancels a transfer through a state object shared with the backend. The getters go
 * through state(), which puts a finished state in place of a missing one, so they need no null
 * check of their own.
 */
#include "engine/net/web_request.h"

#include "engine/net/detail/curl_multi.h"
#include "engine/net/detail/request_state.h"

#include <algorithm>

namespace engine {

WebRequest::WebRequest(std::shared_ptr<detail::RequestState> state) : mState(std::move(state)) {}

WebRequest::~WebRequest() { cancel(); }

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Moving a handle onto itself must not cancel its own request.
    if (this != &other) {
        cancel();
        mState = std::move(other.mState);
    }
    return *this;
}

const detail::RequestState& WebRequest::state() const {
    // Built at first use and shared by the empty handles. The getters return references into it,
    // so it has to outlive the call.
    static const detail::RequestState empty = [] {
        detail::RequestState s;
        s.finish("no request");
        return s;
    }();
    return mState ? *mState : empty;
}

bool WebRequest::isDone() const { return state().done; }
const std::string& WebRequest::error() const { return state().error; }
int WebRequest::responseCode() const { return state().responseCode; }
const std::string& WebRequest::body() const { return state().body; }
const ResponseHeaders& WebRequest::headers() const { return state().headers; }
const std::string& WebRequest::url() const { return state().url; }
std::uint64_t WebRequest::bytesReceived() const { return state().body.size(); }

float WebRequest::progress() const {
    const detail::RequestState& s = state();
    if (s.done) return 1.0f;
    if (s.bytesExpected == 0) return 0.0f;
    // Capped because the body may outgrow the expected length; 50 of 200 bytes gives 0.25.
    return std::min(1.0f, float(double(s.body.size()) / double(s.bytesExpected)));
}

void WebRequest::cancel() {
    if (mState && mState->backend) mState->backend->cancel(*mState);
}

}  // namespace engine
