/*
 * Cuts the host out of an address and decides from its text alone, with no name lookup, whether it
 * is loopback. The loopback-only flag is one atomic for the whole process. isLoopback does not
 * consult it, so a caller has to combine the two.
 */
#include "engine/net/address_policy.h"

#include "engine/base/ascii_text.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<bool> gLoopbackOnly{false};

// Four dotted decimal parts, the first 127: a name such as "127.0.0.1.example" is no address.
bool isLoopbackIPv4(std::string_view host) {
    if (!host.starts_with("127.")) return false;
    int parts = 1;
    std::size_t digits = 0;
    for (char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 3) return false;
        } else {
            return false;
        }
    }
    // The digit check refuses a trailing dot: "127.0.0." counts four parts, the last one empty.
    return parts == 4 && digits > 0;
}

}  // namespace

// The result is a view into `url` and lives no longer than its text.
std::string_view AddressPolicy::hostOf(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // With no closing bracket, npos + 1 wraps to 0 and the host is empty.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

void AddressPolicy::setLoopbackOnly(bool only) { gLoopbackOnly = only; }

bool AddressPolicy::loopbackOnly() { return gLoopbackOnly; }

bool AddressPolicy::isLoopback(std::string_view url) {
    const std::string_view host = hostOf(url);
    // The length check turns the prefix test into a whole match.
    return (host.size() == 9 && startsWithIgnoringCase(host, "localhost")) || host == "[::1]" || isLoopbackIPv4(host);
}

}  // namespace engine
