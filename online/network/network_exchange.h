#pragma once

#include "engine/net/json_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// One exchange with the game server, as its caller reads it. Each execute
// hands back its own record, so a later request on the same object never
// changes what an earlier caller reads. The getters never fail: anything
// they cannot read gives the stated fallback.
class NetworkExchange {
public:
    static constexpr std::int32_t cNoOutcome = 0;
    static constexpr std::int32_t cTimedOut = -1;
    static constexpr std::int32_t cNoAnswer = 1;
    static constexpr std::int32_t cSuccess = 200;

    bool isDone() const { return mIsDone; }
    bool isSucceed() const { return mLastResult == cSuccess; }
    std::int32_t getLastResult() const { return mLastResult; }

    bool isExist(std::string_view key) const { return mBody.contains(key); }
    // "" unless the key holds a text.
    std::string getBody(std::string_view key) const;
    // A text read as a decimal int32, a JSON integer within int32 as itself;
    // 0 for everything else.
    std::int32_t parseBody(std::string_view key) const;
    // Only a present decimal int32, whether sent as text or as a number.
    std::optional<std::int32_t> getBodyAsInt(std::string_view key) const;
    // None unless a list request was answered with an array.
    const std::optional<engine::JsonValue::List>& getBodyArray() const { return mBodyArray; }

    // The end of the exchange: the result code and, for a 200, the answer.
    void finish(std::int32_t result, std::string_view body, bool isArray);
    void timeOut() { mLastResult = cTimedOut; }

private:
    engine::JsonValue::Map mBody;  // empty unless a 200 answered with an object
    std::optional<engine::JsonValue::List> mBodyArray;
    std::int32_t mLastResult = cNoOutcome;
    bool mIsDone = false;
};

}  // namespace tw
