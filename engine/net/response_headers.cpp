/*
 * Turns raw header lines, handed over one at a time, into name and value pairs that can be looked
 * up by name. addLine parses and stores, find reads, and both go through indexOf, so they agree on
 * which names count as the same.
 */
#include "engine/net/response_headers.h"

#include <algorithm>

namespace engine {

namespace {

// Changes ASCII letters only, whatever the locale, and accepts a negative char, which std::tolower
// does not.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void ResponseHeaders::addLine(std::string_view line) {
    line = trimmed(line);
    if (line.starts_with("HTTP/")) {
        mEntries.clear();
        mEntries.push_back({std::string(cStatus), std::string(line)});
        return;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    const std::string_view name = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameName(name, cStatus)) return;
    // "Vary: a" followed by "vary: b" leaves one entry, "Vary" with "a, b".
    if (const std::size_t index = indexOf(name); index < mEntries.size()) {
        mEntries[index].value += ", ";
        mEntries[index].value += value;
    } else {
        mEntries.push_back({std::string(name), std::string(value)});
    }
}

std::optional<std::string> ResponseHeaders::find(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index < mEntries.size() ? std::optional<std::string>(mEntries[index].value) : std::nullopt;
}

std::size_t ResponseHeaders::indexOf(std::string_view name) const {
    const auto found = std::ranges::find_if(mEntries, [name](const Entry& e) { return sameName(e.name, name); });
    return std::size_t(found - mEntries.begin());
}

}  // namespace engine
