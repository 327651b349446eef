#pragma once

#include "engine/net/detail/request_state.h"
#include "engine/net/request_limits.h"

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct CurlTransfer;

enum class HttpMethod { Get, Head, Post };

struct TransferSetup {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // already checked to be http or https
    std::string formBody;  // Post only, already encoded
    RequestLimits limits;
    std::string connectTo;  // curl's "HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT"; empty for none
};

// The one curl multi handle behind WebRequests. Callbacks run only inside
// perform(), on the caller's thread, so request states need no locking.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();  // requests still in flight finish with an error
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // A request curl will not take finishes at once with the reason.
    void start(std::shared_ptr<RequestState> state, TransferSetup setup);
    // One non-blocking pass over every transfer; those that completed finish.
    void perform();
    void cancel(RequestState& state);
    std::size_t inFlight() const { return mTransfers.size(); }

private:
    void finish(CURL* easy, CURLcode result);
    void drop(std::size_t index, std::string error);
    std::size_t indexOf(const RequestState& state) const;

    CURLM* mMulti = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> mTransfers;
};

}  // namespace engine::detail
