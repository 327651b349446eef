/*
 * Writes a game-server request to the trace as two lines, one when sent and one when ended.
 */
#include "app/net_trace.h"

#include "engine/base/format.h"
#include "online/network/network_exchange.h"

namespace app {

void NetTrace::requestSent(std::string_view path) { mTrace.line("net", engine::format("POST {0} sent", path)); }

void NetTrace::requestEnded(std::string_view path, std::int32_t result) {
    // Stays empty for results other than these three, so a plain status ends the line with its
    // number alone.
    std::string_view meaning;
    if (result == tw::NetworkExchange::cTimedOut) meaning = " (timed out)";
    if (result == tw::NetworkExchange::cNoAnswer) meaning = " (no answer)";
    if (result == tw::NetworkExchange::cNoOutcome) meaning = " (no status)";
    mTrace.line("net", engine::format("POST {0} {1}{2}", path, result, meaning));
}

}  // namespace app
