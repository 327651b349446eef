/*
 * Starts web transfers on a curl backend and hands out handles to them. start(), behind get, head
 * and post, checks the address first: a refused one yields a state that is already finished with
 * an error, an accepted one a state given to both the backend and the handle. step() then moves
 * the transfers on.
 */
#include "engine/net/web_requests.h"

#include "engine/base/ascii_text.h"
#include "engine/base/log.h"
#include "engine/net/address_policy.h"
#include "engine/net/detail/curl_multi.h"
#include "engine/net/detail/request_state.h"

#include <algorithm>

namespace engine {

namespace {

// curl would also fetch file://, ftp:// and more; a game address never needs them.
bool isWebAddress(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

}  // namespace

WebRequests::WebRequests() : mBackend(std::make_unique<detail::CurlMulti>()) {}

// Defaulted here because the header only declares CurlMulti, and unique_ptr needs the whole type
// to delete it.
WebRequests::~WebRequests() = default;

WebRequest WebRequests::get(std::string_view url, const RequestLimits& limits) {
    return start(detail::HttpMethod::Get, url, {}, limits);
}

WebRequest WebRequests::head(std::string_view url, const RequestLimits& limits) {
    return start(detail::HttpMethod::Head, url, {}, limits);
}

WebRequest WebRequests::post(std::string_view url, const WebForm& form, const RequestLimits& limits) {
    return start(detail::HttpMethod::Post, url, form.encoded(), limits);
}

// A second call for a host replaces its port. The entry is read when a request starts, so it
// affects later requests only.
void WebRequests::standIn(std::string host, int loopbackPort) { mStandIns.insert_or_assign(std::move(host), loopbackPort); }

void WebRequests::step() { mBackend->perform(); }

std::size_t WebRequests::inFlight() const { return mBackend->inFlight(); }

WebRequest WebRequests::start(detail::HttpMethod method, std::string_view url, std::string formBody,
                              const RequestLimits& limits) {
    auto state = std::make_shared<detail::RequestState>();
    state->url = std::string(url);
    if (!isWebAddress(url)) {
        Log::warning("[WebRequests] refused \"" + state->url + "\": only http and https addresses are fetched");
        state->finish("not an http or https address");
        return WebRequest(std::move(state));
    }
    const auto standIn = mStandIns.find(AddressPolicy::hostOf(url));
    if (AddressPolicy::loopbackOnly() && !AddressPolicy::isLoopback(url) && standIn == mStandIns.end()) {
        Log::warning("[WebRequests] refused \"" + state->url + "\": this run reaches no address off this machine");
        state->finish("not an address on this machine");
        return WebRequest(std::move(state));
    }
    std::string connectTo;
    if (standIn != mStandIns.end()) connectTo = standIn->first + "::127.0.0.1:" + std::to_string(standIn->second);
    mBackend->start(state, {method, state->url, std::move(formBody), limits, std::move(connectTo)});
    return WebRequest(std::move(state));
}

}  // namespace engine
