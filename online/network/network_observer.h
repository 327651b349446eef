#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

// Watches game-server exchanges start and end (the runner traces them). It
// sees the path and the result code only: fields carry the player's ID and
// codes, which no trace may show.
class NetworkObserver {
public:
    virtual void requestSent(std::string_view path) = 0;
    virtual void requestEnded(std::string_view path, std::int32_t result) = 0;

protected:
    ~NetworkObserver() = default;
};

}  // namespace tw
