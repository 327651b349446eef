/*
 * Turns the text of the route table into stages keyed by number. load fetches the packaged text
 * and passes it to read, which checks the header once and has each later row split and parsed on
 * its own. Reading stops at the first fault, and the rows accepted before it are still returned.
 */
#include "stage/stage_route_table.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/text_lines.h"
#include "engine/storage/text_resources.h"

namespace tw {
namespace {

constexpr std::string_view cHeader = "stage,x,y,next";
constexpr std::size_t cFieldCount = 4;

// Empty pieces are kept, so "5,,,7" gives four fields and a stage without a place still has the
// right count. The pieces point into the given text, which must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// The reason a row cannot be read, empty when it was.
std::string readRow(const std::vector<std::string_view>& f, StageRouteTable::Stage& stage) {
    if (f.size() != cFieldCount) return engine::format("{0} fields, not {1}", int(f.size()), int(cFieldCount));
    const std::optional<std::int32_t> number = engine::tryParseInt(f[0]);
    if (!number) return engine::format("\"{0}\" is no stage number", f[0]);
    stage.number = *number;
    // The icon is left out only when both fields are blank; if one is filled, both must parse.
    if (!f[1].empty() || !f[2].empty()) {
        const std::optional<float> x = engine::tryParseFloat(f[1]);
        const std::optional<float> y = engine::tryParseFloat(f[2]);
        if (!x || !y) return engine::format("the icon's place \"{0}\" \"{1}\" is not two numbers", f[1], f[2]);
        stage.icon = engine::Vector2(*x, *y);
    }
    for (const std::string_view piece : splitAt(f[3], ' ')) {
        // Doubled or trailing spaces make empty pieces, and a blank field makes a single one,
        // which leaves the stage with no goals.
        if (piece.empty()) continue;
        const std::optional<std::int32_t> next = engine::tryParseInt(piece);
        if (!next) return engine::format("\"{0}\" is no stage number to lead to", piece);
        stage.next.push_back(*next);
    }
    return {};
}

}  // namespace

StageRouteTable::Result StageRouteTable::read(std::string_view text) {
    Result result;
    int lineNumber = 0;
    bool headerSeen = false;
    for (const std::string& whole : engine::splitLines(text)) {
        // Blank and comment lines are counted too, so the number in a fault matches the line in
        // the text.
        ++lineNumber;
        const std::string_view line = engine::trimTrailingCR(whole);
        if (line.empty() || line.front() == '#') continue;
        // The header is the first line that is neither blank nor a comment.
        if (!headerSeen) {
            headerSeen = true;
            if (line == cHeader) continue;
            result.error = engine::format("line {0}: the header is not \"{1}\"", lineNumber, cHeader);
            return result;
        }
        Stage stage;
        std::string fault = readRow(splitAt(line, ','), stage);
        // Looked up only after a good parse, since a failed row may not have set its number.
        if (fault.empty() && result.table.mStages.count(stage.number)) {
            fault = engine::format("stage {0} has a row already", stage.number);
        }
        if (!fault.empty()) {
            result.error = engine::format("line {0}: {1}", lineNumber, fault);
            return result;
        }
        // The move leaves the integer number intact, so it can serve as the key in the same call.
        result.table.mStages.emplace(stage.number, std::move(stage));
    }
    return result;
}

StageRouteTable StageRouteTable::load() {
    const engine::Result<std::string> text = engine::TextResources::load(cResourceName);
    if (!text) {
        engine::Log::error(std::string("[StageRouteTable] no table ") + cResourceName + ": the map stays empty");
        return {};
    }
    Result read = StageRouteTable::read(text.value());
    if (!read.ok()) engine::Log::error(std::string("[StageRouteTable] ") + cResourceName + ", " + read.error);
    // A member of a local is not moved on return by itself; without std::move the whole map would
    // be copied.
    return std::move(read.table);
}

const StageRouteTable::Stage* StageRouteTable::find(std::int32_t number) const {
    const auto found = mStages.find(number);
    return found == mStages.end() ? nullptr : &found->second;
}

}  // namespace tw
