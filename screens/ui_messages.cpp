/*
 * Builds an in-memory table of one language's texts from comma-separated rows and hands out copies
 * of them with placeholders filled in. Loading parses the rows into a local map and moves it into
 * the shared table once the whole text has been accepted. The lookups go through one search by id,
 * so an unknown id ends as a warning and an empty text whichever getter was called. Table,
 * variables and loaded flag are static, so a load changes what the whole game reads next.
 */
#include "screens/ui_messages.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/text_lines.h"
#include "engine/storage/text_resources.h"

#include <algorithm>
#include <cstddef>

namespace tw {
namespace {

constexpr std::size_t cHeaderLines = 2;

// Every non-overlapping occurrence, scanning left to right.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a value that holds the pattern itself is not
    // replaced again: "###" with the value "a###" gives "a###" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The fields are views into the caller's text, which must outlive them. Empty fields are kept:
// "7,,Hi" gives "7", "" and "Hi", and an empty line gives one empty field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

std::map<int, std::string> UIMessages::mTexts;
std::vector<std::pair<std::string, std::string>> UIMessages::mVariables;
bool UIMessages::mLoaded = false;

bool UIMessages::load(Language language) {
    const engine::Result<std::string> text = engine::TextResources::load("Message00");
    if (!text) {
        engine::Log::warning("[UIMessages] cannot read Message00 (" + text.error() + "); the table stays as it was");
        return false;
    }
    return loadFromText(language, text.value());
}

bool UIMessages::loadFromText(Language language, std::string_view text, std::string_view source) {
    const auto fail = [&](const std::string& why) {
        engine::Log::warning("[UIMessages] " + std::string(source) + ": " + why + "; the table stays as it was");
        return false;
    };
    const int value = static_cast<int>(language);
    if (value < 0 || value >= static_cast<int>(engine::enumCount<Language>())) {
        return fail("no language " + std::to_string(value));
    }
    if (text.find('\n') == std::string_view::npos) return fail("no header lines");

    // Parsed aside and swapped in whole, so a bad file cannot leave a half table.
    const std::size_t column = static_cast<std::size_t>(value) + 1;
    // Field 0 of a row is its id, so a language's text sits one past its enum value.
    const std::size_t englishColumn = static_cast<std::size_t>(Language::EN) + 1;
    std::map<int, std::string> texts;
    int inEnglish = 0;  // rows without a text of this language show their EN text
    const std::vector<std::string> lines = engine::splitLines(text);
    for (std::size_t i = cHeaderLines; i < lines.size(); ++i) {
        // A copy, since the marks are replaced in place; the fields below point into it and last
        // for this pass of the loop.
        std::string line = lines[i];
        std::replace(line.begin(), line.end(), '@', '\n');
        const std::vector<std::string_view> fields = splitFields(line);
        // Blank lines, rows without an id and rows that end before the EN column are skipped
        // silently, so the fallback below can rely on an EN field.
        if (fields.size() <= englishColumn || fields[0].empty()) continue;

        const std::string where = "line " + std::to_string(i + 1);
        const bool hasColumn = fields.size() > column;
        // A missing column counts here and falls back to EN; a column that is there but empty
        // gives an empty text.
        inEnglish += !hasColumn;
        const int id = engine::parseInt(fields[0]);
        std::string message(fields[hasColumn ? column : englishColumn]);
        // Has to follow the split, or the restored commas would cut the text apart: "Yes* sir"
        // stays one field and then becomes "Yes, sir".
        std::replace(message.begin(), message.end(), '*', ',');
        // emplace leaves an existing entry alone and reports it, so one repeated id rejects the
        // whole text.
        if (!texts.emplace(id, std::move(message)).second) {
            return fail(where + " repeats message id " + std::to_string(id));
        }
    }

    if (inEnglish > 0) {
        engine::Log::warning("[UIMessages] " + std::string(source) + ": " + std::to_string(inEnglish) + " of " +
                             std::to_string(texts.size()) + " texts have no " + std::string(enumName(language)) +
                             " text and show the EN one");
    }
    // The first load keeps variables set before it; later ones start afresh.
    if (mLoaded) clearVariables();
    mTexts = std::move(texts);
    mLoaded = true;
    return true;
}

// The pointer leads into the table and is good until the next successful load or reset; the
// getters copy the text at once.
const std::string* UIMessages::find(int id) {
    const auto found = mTexts.find(id);
    if (found == mTexts.end()) {
        engine::Log::warning("[UIMessages] no message " + std::to_string(id) + "; shown as empty text");
        return nullptr;
    }
    return &found->second;
}

std::string UIMessages::getText(int id) {
    const std::string* text = find(id);
    return text ? *text : std::string();
}

std::string UIMessages::getTextWith(int id, std::string_view value) {
    std::string text = getText(id);
    replaceAll(text, "###", value);
    return text;
}

std::string UIMessages::getTextWith(int id, std::string_view first, std::string_view second) {
    std::string text = getText(id);
    replaceAll(text, "#1#", first);
    replaceAll(text, "#2#", second);
    return text;
}

// One pass over the variables, so a value may bring in a name set later but not one set earlier.
// With A = "#B#" set before B = "x", "#A#" ends as "x"; with B set first it ends as "#B#".
std::string UIMessages::getTextExpanded(int id) {
    std::string text = getText(id);
    if (text.find('#') == std::string::npos) return text;
    for (const auto& [name, value] : mVariables) replaceAll(text, "#" + name + "#", value);
    return text;
}

void UIMessages::setVariable(std::string_view name, std::string_view value) {
    if (name.empty()) {
        engine::Log::warning("[UIMessages] a variable needs a name; nothing set");
        return;
    }
    const auto found = std::find_if(mVariables.begin(), mVariables.end(),
                                    [&](const auto& variable) { return variable.first == name; });
    if (found != mVariables.end()) {
        found->second = value;  // keeps its place in the replacement order
    } else {
        mVariables.emplace_back(name, value);
    }
}

void UIMessages::clearVariables() { mVariables.clear(); }

// Clearing mLoaded also makes the next load count as the first again, which keeps variables set
// before it.
void UIMessages::reset() {
    mTexts.clear();
    mVariables.clear();
    mLoaded = false;
}

}  // namespace tw
