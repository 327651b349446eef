#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tw {

// The letter-by-letter reveal that the talk window and the typewriter share,
// without input or sound. Indices and lengths count UTF-16 units. A step at
// index i shows the first i units, so it adds the character before the one
// it examines; a "<" there swallows the whole tag pair, up to one past its
// second ">".
class TextReveal {
public:
    static constexpr float cLetterWait = 0.03f;     // seconds per step, also after a tag pair
    static constexpr float cLineBreakWait = 0.3f;   // seconds when the examined character is a line break

    struct Step {
        std::size_t index;  // where the step leaves the reveal: past a tag pair it met
        float wait;         // seconds
        // A "<" without two ">" after it: the scan stopped at the end, so the
        // step shows the whole text.
        bool unclosedTag;
    };

    explicit TextReveal(std::string text);

    const std::string& text() const { return mText; }
    std::size_t length() const { return mUnits.size(); }
    // At i < length().
    Step examine(std::size_t i) const;
    // The text this step shows; never splits a character.
    std::string shown(std::size_t units) const;

private:
    std::string mText;
    // One entry per UTF-16 unit: the ASCII character, or 0 for any other.
    std::vector<char> mUnits;
};

}  // namespace tw
