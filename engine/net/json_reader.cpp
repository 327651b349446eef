/*
 * Turns JSON text into a JsonValue by way of the parser's events. JsonReader::read checks the
 * size, then parseInto feeds the events to a TreeBuilder. Opening a container pushes it on mOpen,
 * scalars go into the innermost one, and closing it hands it to its parent or makes it the root.
 * An event that returns false stops the parser, and read then drops the partly built tree.
 */
#include "engine/net/json_reader.h"

#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Builds the tree straight from the parser's events. nlohmann's event parser
// keeps its own nesting on a heap stack, so refusing the container that would
// go one level too deep stops a hostile document before any recursion.
class TreeBuilder {
public:
    using json = nlohmann::json;

    bool null() { return add(JsonValue(nullptr)); }
    bool boolean(bool value) { return add(JsonValue(value)); }
    bool number_integer(json::number_integer_t value) { return add(JsonValue(std::int64_t(value))); }
    // The parser sends integers without a minus sign here. 9223372036854775807 still fits and
    // stays an Int; 9223372036854775808 becomes a Double.
    bool number_unsigned(json::number_unsigned_t value) {
        if (value > json::number_unsigned_t(std::numeric_limits<std::int64_t>::max())) {
            return add(JsonValue(double(value)));
        }
        return add(JsonValue(std::int64_t(value)));
    }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(JsonValue(double(value))); }
    // The parser allows its string to be moved from, which saves a copy.
    bool string(json::string_t& value) { return add(JsonValue(std::move(value))); }
    // Only the binary formats produce these, never JSON text.
    bool binary(json::binary_t&) { return fail("binary value"); }

    bool start_object(std::size_t) { return open(JsonValue::Map{}); }
    // Comes only between an object's start and end, so mOpen is not empty.
    bool key(json::string_t& key) {
        mOpen.back().key = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue::List{}); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        return fail("syntax error at byte " + std::to_string(position));
    }

    // Empty once the whole document has been read.
    const std::string& failure() const { return mFailure; }
    // Leaves the builder's root moved from, so call it once, after a successful parse.
    JsonValue takeRoot() { return std::move(mRoot); }

private:
    // A container still being filled; the key waits for its value.
    struct Open {
        std::variant<JsonValue::List, JsonValue::Map> members;
        std::string key;
    };

    bool open(std::variant<JsonValue::List, JsonValue::Map> members) {
        // Tested before the push: 32 containers may be open at once, and the start of the 33rd
        // stops the parse.
        if (mOpen.size() >= std::size_t(JsonReader::cMaxDepth)) {
            return fail("nested deeper than " + std::to_string(JsonReader::cMaxDepth) + " levels");
        }
        mOpen.push_back({std::move(members), {}});
        return true;
    }

    // The container is popped before it is added, so add sees its parent. For [[1]] the inner list
    // goes into the outer one; closing the outer leaves mOpen empty, and it becomes mRoot.
    bool close() {
        Open done = std::move(mOpen.back());
        mOpen.pop_back();
        return std::visit([this](auto& members) { return add(JsonValue(std::move(members))); }, done.members);
    }

    bool add(JsonValue value) {
        if (mOpen.empty()) {
            mRoot = std::move(value);
        } else if (auto* list = std::get_if<JsonValue::List>(&mOpen.back().members)) {
            list->push_back(std::move(value));
        } else {
            auto& map = std::get<JsonValue::Map>(mOpen.back().members);
            // For {"a":1,"a":2} the second value replaces the first. The key is moved out here and
            // set again by the next key event.
            map.insert_or_assign(std::move(mOpen.back().key), std::move(value));
        }
        return true;
    }

    bool fail(std::string reason) {
        if (mFailure.empty()) mFailure = std::move(reason);
        return false;
    }

    std::vector<Open> mOpen;
    JsonValue mRoot;
    std::string mFailure;
};

// Returns nothing on success, else the reason. sax_parse wants the whole text to be one document,
// so "1 2" fails.
std::optional<std::string> parseInto(TreeBuilder& builder, std::string_view text) {
    try {
        const bool whole = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
        if (whole) return std::nullopt;
        return builder.failure().empty() ? std::string("parse stopped") : builder.failure();
    } catch (const std::exception& e) {
        // Exceptions thrown while parsing, such as a failed allocation, end here as a reason too.
        return std::string("parser failed: ") + e.what();
    }
}

}  // namespace

JsonValue JsonReader::read(std::string_view text) {
    // Tested before any parsing, so oversized text costs only the warning.
    if (text.size() > cMaxBytes) {
        Log::warning("[JsonReader] not read: " + std::to_string(text.size()) + " bytes is over the limit of " +
                     std::to_string(cMaxBytes));
        return {};
    }
    TreeBuilder builder;
    if (const std::optional<std::string> failure = parseInto(builder, text)) {
        Log::warning("[JsonReader] not JSON: " + *failure);
        return {};
    }
    return builder.takeRoot();
}

}  // namespace engine
