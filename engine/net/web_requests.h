#pragma once

#include "engine/net/request_limits.h"
#include "engine/net/web_form.h"
#include "engine/net/web_request.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
class CurlMulti;
enum class HttpMethod;
}  // namespace detail

// The engine's web transfers: requests start at once without blocking and
// advance only in step(), which the engine calls once a frame in its
// background phase. Only http and https addresses are taken; anything else is
// refused with a warning and a request that is done with the error at once.
// HTTPS checks certificates and host names; redirects are answers, never
// followed.
class WebRequests {
public:
    WebRequests();
    // Requests still in flight end with an error; their handles stay readable.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // The body is kept in memory, up to limits.maxBodyBytes.
    [[nodiscard]] WebRequest get(std::string_view url, const RequestLimits& limits = {});
    // No body; for the headers, such as "Content-Length".
    [[nodiscard]] WebRequest head(std::string_view url, const RequestLimits& limits = {});
    [[nodiscard]] WebRequest post(std::string_view url, const WebForm& form, const RequestLimits& limits = {});

    // Requests to HOST, at any port, connect to 127.0.0.1:loopbackPort instead,
    // as a hosts-file entry would send them there, and count as loopback: a
    // stand-in server answers at an address that stays the same from run to
    // run, so what is cached under it is found again. For plain http.
    void standIn(std::string host, int loopbackPort);

    // One non-blocking pass: moves bytes, then marks what completed as done.
    void step();
    std::size_t inFlight() const;

private:
    WebRequest start(detail::HttpMethod method, std::string_view url, std::string formBody,
                     const RequestLimits& limits);

    std::unique_ptr<detail::CurlMulti> mBackend;
    std::map<std::string, int, std::less<>> mStandIns;  // host -> loopback port
};

}  // namespace engine
