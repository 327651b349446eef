// The reader must agree with the library's own parser: it gives none exactly
// when the text is too long, is not JSON, or nests too deep, and otherwise the
// same document. Nesting is measured with the library's event parser, which
// does not recurse, so even a deep input is safe to check.
#include "engine/base/log.h"
#include "engine/net/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

using nlohmann::json;
using Kind = engine::JsonValue::Kind;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Tracks how many arrays and objects are open at once. A lone number leaves deepest at 0, and
// [[1],{}] brings it to 2. Handlers return true to keep the parse going, so the whole text gets
// measured.
struct DepthMeter : nlohmann::json_sax<json> {
    int depth = 0;
    int deepest = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    // This false becomes sax_parse's own result, which is how malformed text ends up as not valid.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool open() {
        // The count goes up before the comparison, so a container counts itself: [] has depth 1.
        deepest = std::max(deepest, ++depth);
        return true;
    }
    bool close() {
        --depth;
        return true;
    }
};

// Compares kinds as well as values, so 1 read as a Double would fail. It recurses once per nesting
// level, which is bounded because the caller has already held deepest to cMaxDepth.
bool same(const engine::JsonValue& ours, const json& theirs) {
    switch (theirs.type()) {
    case json::value_t::null: return ours.kind() == Kind::Null;
    case json::value_t::boolean: return ours.kind() == Kind::Bool && ours.asBool() == theirs.get<bool>();
    case json::value_t::number_integer:
        return ours.kind() == Kind::Int && ours.asInt() == theirs.get<std::int64_t>();
    // The library stores integers without a minus sign as unsigned. 9223372036854775807 must still
    // read as an Int, while 9223372036854775808 no longer fits and must read as the nearest
    // Double.
    case json::value_t::number_unsigned: {
        const auto value = theirs.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            return ours.kind() == Kind::Double && ours.asDouble() == double(value);
        }
        return ours.kind() == Kind::Int && ours.asInt() == std::int64_t(value);
    }
    case json::value_t::number_float: return ours.kind() == Kind::Double && ours.asDouble() == theirs.get<double>();
    case json::value_t::string:
        return ours.kind() == Kind::Text && ours.asText() == theirs.get_ref<const std::string&>();
    case json::value_t::array:
        if (ours.kind() != Kind::List || ours.size() != theirs.size()) return false;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            if (!same(ours[i], theirs[i])) return false;
        }
        return true;
    case json::value_t::object:
        // The library keeps the last value of a repeated key, so {"a":1,"a":2} must give one entry
        // holding 2. Equal sizes also rule out extra keys, which the loop over the library's keys
        // would not notice.
        if (ours.kind() != Kind::Map || ours.size() != theirs.size()) return false;
        for (const auto& [key, value] : theirs.items()) {
            if (!same(ours[std::string_view(key)], value)) return false;
        }
        return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::setConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const engine::JsonValue read = engine::JsonReader::read(text);

    DepthMeter meter;
    // The length is tested first, so an overlong text is never parsed here and counts as invalid
    // whatever it holds.
    const bool valid = size <= engine::JsonReader::cMaxBytes && json::sax_parse(text.begin(), text.end(), &meter);
    const bool expected = valid && meter.deepest <= engine::JsonReader::cMaxDepth;
    // Checks both directions: nothing valid refused, nothing invalid accepted. The text null is
    // valid, so it must give a Null value and not none.
    check(read.isNone() == !expected);
    if (expected) {
        // The false turns exceptions off; a failed parse would give a discarded value, which the
        // next check catches.
        const json theirs = json::parse(text, nullptr, false);
        check(!theirs.is_discarded());
        check(same(read, theirs));
    }
    return 0;
}
