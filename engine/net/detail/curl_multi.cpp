/*
 * Runs web requests on one curl multi handle. start sets up an easy handle and adds it; each
 * perform lets curl move data, which reaches the shared RequestState through onBody and onHeader,
 * then collects the transfers that are done. Completion, cancelling and shutdown all end in drop,
 * which takes the handle from curl, finishes the state and frees the transfer. A request that
 * fails in start finishes there and never enters mTransfers.
 */
#include "engine/net/detail/curl_multi.h"

#include "engine/base/log.h"
#include "engine/net/web_form.h"

#include <algorithm>
#include <string_view>

namespace engine::detail {

// One easy handle and what its callbacks fill in.
struct CurlTransfer {
    std::shared_ptr<RequestState> state;
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    curl_slist* connectTo = nullptr;
    std::size_t maxBodyBytes = 0;
    bool overLimit = false;
    // curl writes here through a bare pointer during the transfer, so the buffer has to live as
    // long as the easy handle.
    char errorText[CURL_ERROR_SIZE] = {};

    CurlTransfer() = default;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    // curl keeps only pointers to the two lists, so they are freed after the handle that uses
    // them. Freeing a null list does nothing.
    ~CurlTransfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(requestHeaders);
        curl_slist_free_all(connectTo);
    }
};

namespace {

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlTransfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the stored body never passes the limit even when the server
    // declared no length.
    if (transfer.state->body.size() + bytes > transfer.maxBodyBytes) {
        transfer.overLimit = true;
        return 0;  // anything short of `bytes` makes curl abort the transfer
    }
    transfer.state->body.append(data, bytes);
    return bytes;
}

// curl hands over one whole header line per call, the status line among them; the text is not
// null-terminated, hence the explicit length.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlTransfer*>(user);
    transfer.state->headers.addLine(std::string_view(data, size * count));
    return size * count;
}

// Remembers the first option curl refused, so a chain of them is checked once.
class Options {
public:
    explicit Options(CURL* easy) : mEasy(easy) {}

    // The value goes through C varargs, so it must have the very type the option expects: long for
    // flags and numbers, hence 0L and 1L, and curl_off_t for the _LARGE options.
    template <class Value>
    Options& set(CURLoption option, Value value) {
        if (mResult == CURLE_OK) mResult = curl_easy_setopt(mEasy, option, value);
        return *this;
    }
    CURLcode result() const { return mResult; }

private:
    CURL* mEasy;
    CURLcode mResult = CURLE_OK;
};

// A negative duration becomes 0, which curl takes as its default: no overall limit, or its
// built-in connect time-out.
long milliseconds(std::chrono::milliseconds duration) { return long(std::max<std::int64_t>(0, duration.count())); }

bool curlReady() {
    // Once per process and never undone: other threads' curl users may remain.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::string trimmedError(const char* text) {
    std::string error(text);
    while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
    return error;
}

// curl's texts for a refused connection and a time-out name the port and the
// milliseconds waited, which differ from run to run; a trace must not.
std::string steadyError(CURLcode result, std::string detail) {
    if (result == CURLE_COULDNT_CONNECT) return curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT && detail.starts_with("Operation timed out")) return "Operation timed out";
    return detail.empty() ? curl_easy_strerror(result) : detail;
}

}  // namespace

CurlMulti::CurlMulti() {
    if (curlReady()) mMulti = curl_multi_init();
    if (!mMulti) Log::error("[WebRequests] curl could not start; every request will fail");
}

// Dropping from the back moves no other element. The transfers must leave the multi handle before
// it is cleaned up.
CurlMulti::~CurlMulti() {
    while (!mTransfers.empty()) drop(mTransfers.size() - 1, "web requests shut down");
    if (mMulti) curl_multi_cleanup(mMulti);
}

// The state's backend is set only once curl has the handle, so on every early return it stays as
// it was and the unique_ptr frees the half-built transfer.
void CurlMulti::start(std::shared_ptr<RequestState> state, TransferSetup setup) {
    if (!mMulti) {
        state->finish("web requests unavailable");
        return;
    }
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->state = state;
    transfer->maxBodyBytes = setup.limits.maxBodyBytes;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        state->finish("web requests unavailable");
        return;
    }

    Options options(transfer->easy);
    // curl copies the strings given here, so `setup` may end with this call. The pointers to the
    // transfer stay valid because it lives on the heap, even when mTransfers grows. As redirects
    // are not followed, a 301 comes back as the answer itself.
    options.set(CURLOPT_URL, setup.url.c_str())
        .set(CURLOPT_PROTOCOLS_STR, "http,https")
        .set(CURLOPT_FOLLOWLOCATION, 0L)
        .set(CURLOPT_SSL_VERIFYPEER, 1L)
        .set(CURLOPT_SSL_VERIFYHOST, 2L)
        .set(CURLOPT_NOSIGNAL, 1L)
        .set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1")
        .set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(setup.limits.connectTimeout))
        .set(CURLOPT_TIMEOUT_MS, milliseconds(setup.limits.timeout))
        .set(CURLOPT_ERRORBUFFER, transfer->errorText)
        .set(CURLOPT_PRIVATE, transfer.get())
        .set(CURLOPT_HEADERFUNCTION, &onHeader)
        .set(CURLOPT_HEADERDATA, transfer.get())
        .set(CURLOPT_WRITEFUNCTION, &onBody)
        .set(CURLOPT_WRITEDATA, transfer.get());
    if (setup.limits.stallLimit.count() > 0) {
        // A floor of 0 could never be undercut and would turn the stall check off, so it is at
        // least 1 byte a second.
        const long floor = long(std::max<std::size_t>(1, setup.limits.minBytesPerSecond));
        options.set(CURLOPT_LOW_SPEED_LIMIT, floor).set(CURLOPT_LOW_SPEED_TIME, long(setup.limits.stallLimit.count()));
    }
    if (!setup.connectTo.empty()) {
        // A stood-in host is on this machine: no proxy either.
        transfer->connectTo = curl_slist_append(nullptr, setup.connectTo.c_str());
        // This replaces the shorter no-proxy list set above.
        options.set(CURLOPT_CONNECT_TO, transfer->connectTo).set(CURLOPT_NOPROXY, "*");
    }
    switch (setup.method) {
    case HttpMethod::Get:
        // Refuses an answer by its declared length before the body is read; onBody covers answers
        // that declare none.
        options.set(CURLOPT_HTTPGET, 1L).set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(setup.limits.maxBodyBytes));
        break;
    case HttpMethod::Head: options.set(CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Post:
        // No "Expect: 100-continue": a small form needs no round trip first.
        transfer->requestHeaders = curl_slist_append(nullptr, "Expect:");
        transfer->requestHeaders = curl_slist_append(
            transfer->requestHeaders, ("Content-Type: " + std::string(WebForm::cContentType)).c_str());
        // The size comes before the copy: COPYPOSTFIELDS copies that many bytes, and would
        // otherwise stop at the first null byte.
        options.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(setup.formBody.size()))
            .set(CURLOPT_COPYPOSTFIELDS, setup.formBody.c_str())
            .set(CURLOPT_HTTPHEADER, transfer->requestHeaders)
            .set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(setup.limits.maxBodyBytes));
        break;
    }
    // One check covers the whole chain, as Options keeps the first failure and skips what follows
    // it.
    if (options.result() != CURLE_OK) {
        state->finish(std::string("request not accepted: ") + curl_easy_strerror(options.result()));
        return;
    }
    if (const CURLMcode added = curl_multi_add_handle(mMulti, transfer->easy); added != CURLM_OK) {
        state->finish(std::string("request not accepted: ") + curl_multi_strerror(added));
        return;
    }
    state->backend = this;
    mTransfers.push_back(std::move(transfer));
}

void CurlMulti::perform() {
    // Also keeps a null mMulti from reaching curl, since start stores no transfer without one.
    if (mTransfers.empty()) return;
    int running = 0;
    if (const CURLMcode performed = curl_multi_perform(mMulti, &running); performed != CURLM_OK) {
        Log::error(std::string("[WebRequests] curl failed: ") + curl_multi_strerror(performed));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(mMulti, &queued)) {
        // The message is curl's own and is no longer valid once finish has removed the handle, so
        // its values are passed on first.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
    // Covers only transfers still in flight. curl reports -1 for an unknown length, which becomes
    // 0.
    for (const auto& transfer : mTransfers) {
        curl_off_t length = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer->state->bytesExpected = length > 0 ? std::uint64_t(length) : 0;
    }
}

// A state that has already finished is not found, and the call does nothing.
void CurlMulti::cancel(RequestState& state) {
    if (const std::size_t index = indexOf(state); index < mTransfers.size()) drop(index, "cancelled");
}

void CurlMulti::finish(CURL* easy, CURLcode result) {
    const auto found =
        std::ranges::find_if(mTransfers, [easy](const std::unique_ptr<CurlTransfer>& t) { return t->easy == easy; });
    if (found == mTransfers.end()) return;
    CurlTransfer& transfer = **found;
    RequestState& state = *transfer.state;

    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    state.responseCode = int(code);

    std::string error;
    // Tested first, because the abort from onBody reaches here as a plain write error that would
    // hide the real reason.
    if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
        error = "answer is larger than the limit of " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        // The error buffer holds the more detailed text but may be empty; steadyError then falls
        // back to curl's general one.
        error = steadyError(result, transfer.errorText[0] != '\0' ? trimmedError(transfer.errorText) : "");
    } else if (code < 200 || code > 299) {
        // The exchange itself worked, but a status outside 200 to 299 still counts as an error;
        // the body and headers received stay in the state.
        error = "answered " + state.headers.find(ResponseHeaders::cStatus).value_or("HTTP " + std::to_string(code));
    }
    // Comes last: `transfer` refers to an object this call destroys.
    drop(std::size_t(found - mTransfers.begin()), std::move(error));
}

void CurlMulti::drop(std::size_t index, std::string error) {
    CurlTransfer& transfer = *mTransfers[index];
    // The handle must leave the multi handle before erase runs its curl_easy_cleanup.
    curl_multi_remove_handle(mMulti, transfer.easy);
    transfer.state->finish(std::move(error));
    mTransfers.erase(mTransfers.begin() + std::ptrdiff_t(index));
}

// Returns mTransfers.size() when the state has no transfer here.
std::size_t CurlMulti::indexOf(const RequestState& state) const {
    const auto found = std::ranges::find_if(
        mTransfers, [&state](const std::unique_ptr<CurlTransfer>& t) { return t->state.get() == &state; });
    return std::size_t(found - mTransfers.begin());
}

}  // namespace engine::detail
