#pragma once

#include <string_view>

namespace engine {

// Whether web requests may leave this machine. Tests and headless runs keep
// them on loopback: an address elsewhere is refused in the call, as an
// offline phone's would fail, so no run ever waits on a name resolver.
class AddressPolicy {
public:
    static void setLoopbackOnly(bool only);
    static bool loopbackOnly();
    // 127.0.0.0/8, [::1] or localhost, read from an http(s) address's host.
    static bool isLoopback(std::string_view url);
    // "example.com" of "https://user@example.com:8080/path"; "[::1]" keeps its brackets.
    static std::string_view hostOf(std::string_view url);
};

}  // namespace engine
