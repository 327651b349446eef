#include "ui/text_reveal.h"

#include "engine/base/utf16.h"

#include <utility>

namespace tw {

TextReveal::TextReveal(std::string text) : mText(std::move(text)) {
    const std::string_view all(mText);
    std::size_t at = 0;
    while (at < all.size()) {
        if (static_cast<unsigned char>(all[at]) < 0x80) {
            mUnits.push_back(all[at++]);
            continue;
        }
        // No ASCII byte is ever part of a longer character, so a run of the
        // others counts on its own.
        std::size_t end = at;
        while (end < all.size() && static_cast<unsigned char>(all[end]) >= 0x80) ++end;
        mUnits.insert(mUnits.end(), engine::utf16Length(all.substr(at, end - at)), '\0');
        at = end;
    }
}

TextReveal::Step TextReveal::examine(std::size_t i) const {
    const char c = mUnits[i];
    if (c == '\n') return {i, cLineBreakWait, false};
    if (c != '<') return {i, cLetterWait, false};
    int closers = 2;
    while (++i < mUnits.size()) {
        if (mUnits[i] == '>' && --closers == 0) return {i + 1, cLetterWait, false};
    }
    return {mUnits.size(), cLetterWait, true};
}

std::string TextReveal::shown(std::size_t units) const { return engine::utf16Prefix(mText, units); }

}  // namespace tw
