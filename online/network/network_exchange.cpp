/*
 * Reads the server's JSON answer into a map or a list and gives typed values out of it. finish
 * fills the record; the getters then look keys up and turn a missing or unfit value into a
 * fallback.
 */
#include "online/network/network_exchange.h"

#include "engine/base/number_parse.h"
#include "engine/net/json_reader.h"

#include <limits>

namespace tw {
namespace {

std::optional<std::int32_t> asInt32(const engine::JsonValue& value) {
    using Kind = engine::JsonValue::Kind;
    if (value.kind() == Kind::Text) return engine::tryParseInt(value.asText());
    if (value.kind() != Kind::Int) return std::nullopt;
    const std::int64_t n = value.asInt();
    // Checked before the cast: 2147483648 gives none instead of wrapping to a negative number.
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(n);
}

}  // namespace

std::string NetworkExchange::getBody(std::string_view key) const {
    const auto found = mBody.find(key);
    return found != mBody.end() ? found->second.asText() : std::string();
}

std::int32_t NetworkExchange::parseBody(std::string_view key) const { return getBodyAsInt(key).value_or(0); }

std::optional<std::int32_t> NetworkExchange::getBodyAsInt(std::string_view key) const {
    const auto found = mBody.find(key);
    return found != mBody.end() ? asInt32(found->second) : std::nullopt;
}

// An answer of the wrong shape, such as an object for a list request, leaves both containers as
// they were, yet the result stays 200 and the exchange is done.
void NetworkExchange::finish(std::int32_t result, std::string_view body, bool isArray) {
    mLastResult = result;
    mIsDone = true;
    if (result != cSuccess || body.empty()) return;
    engine::JsonValue answer = engine::JsonReader::read(body);
    if (isArray) {
        if (answer.kind() == engine::JsonValue::Kind::List) mBodyArray = answer.asList();
    } else if (answer.kind() == engine::JsonValue::Kind::Map) {
        mBody = answer.asMap();
    }
}

}  // namespace tw
