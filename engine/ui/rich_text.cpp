/*
 * Splits markup into runs of text that share a colour, and joins those runs again for the plain
 * text. The parser walks the markup once: at each '<' it asks readTag whether a tag opens there,
 * and everything that is not a tag gathers in a pending buffer. A tag first flushes that buffer as
 * a run, then may change a stack of open colours whose top colours the next run.
 */
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// The views point into the markup handed to readTag, so a Tag must not outlive that text.
struct Tag {
    bool closing = false;
    std::string_view name;
    std::string_view value;
    std::size_t length = 0;  // bytes, '<' to '>' inclusive
};

// The tag opening at markup[at] == '<', or nullopt when it is plain text.
std::optional<Tag> readTag(std::string_view markup, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < markup.size() && markup[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    // Demanding a letter first keeps "a < b", "<3" and "</>" as plain text.
    if (i >= markup.size() || !isLetter(markup[i])) return std::nullopt;
    while (i < markup.size() && isNameChar(markup[i])) ++i;
    tag.name = markup.substr(nameStart, i - nameStart);
    // Only an opening tag takes a value; "</color=x>" stops at the '=' and fails the '>' test
    // below, so it stays text.
    if (!tag.closing && i < markup.size() && markup[i] == '=') {
        const std::size_t valueStart = ++i;
        while (i < markup.size() && markup[i] != '>' && markup[i] != '<' && markup[i] != '\n') ++i;
        tag.value = markup.substr(valueStart, i - valueStart);
    }
    if (i >= markup.size() || markup[i] != '>') return std::nullopt;
    // For "</color>" starting at 10, i stops on the '>' at 17 and the length is 8, which puts the
    // caller just past the tag.
    tag.length = i + 1 - at;
    return tag;
}

}  // namespace

std::string RichText::plainText() const {
    std::string text;
    for (const Run& run : runs) text += run.text;
    return text;
}

RichText RichText::parse(std::string_view markup) {
    RichText result;
    std::vector<Color> colours;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        std::optional<Color> colour;
        if (!colours.empty()) colour = colours.back();
        result.runs.push_back({std::move(pending), colour});
        // A moved-from string has no guaranteed content, so it is emptied before it gathers the
        // next run.
        pending.clear();
    };
    for (std::size_t i = 0; i < markup.size();) {
        std::optional<Tag> tag;
        if (markup[i] == '<') tag = readTag(markup, i);
        std::optional<Color> opened;
        if (tag && tag->name == "color" && !tag->closing) {
            opened = Color::parse(tag->value);
            // Forgetting the tag sends its '<' down the plain-text path; the characters after it
            // follow one at a time.
            if (!opened) tag.reset();
        }
        if (!tag) {
            pending += markup[i++];
            continue;
        }
        // The text so far belongs to the old colour, so it must leave before the stack changes.
        // Dropped tags end a run too: "a<b>c" gives two runs, "a" and "c".
        flush();
        if (opened) {
            colours.push_back(*opened);
        } else if (tag->closing && tag->name == "color" && !colours.empty()) {
            // Popping brings back the enclosing colour; a "</color>" with nothing open is dropped
            // and changes nothing.
            colours.pop_back();
        }
        i += tag->length;
    }
    flush();
    return result;
}

}  // namespace engine
