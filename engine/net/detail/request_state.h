#pragma once

#include "engine/net/response_headers.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine::detail {

class CurlMulti;

// What a WebRequest shows, shared between the game's handle and the backend
// that fills it in during WebRequests::step.
struct RequestState {
    std::string url;
    bool done = false;
    std::string error;
    int responseCode = 0;  // 0 until an answer's status line arrived
    std::string body;
    ResponseHeaders headers;
    std::uint64_t bytesExpected = 0;  // 0 while the length is unknown
    CurlMulti* backend = nullptr;     // set while in flight

    void finish(std::string failure) {
        done = true;
        error = std::move(failure);
        backend = nullptr;
    }
};

}  // namespace engine::detail
