#pragma once

#include "engine/render/frame.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// The words of one recipe, read front to back.
class RecipeWords {
public:
    explicit RecipeWords(std::string_view line);

    bool done() const { return mNext >= mWords.size(); }
    // The next word without taking it; empty at the end.
    std::string_view peek() const { return done() ? std::string_view() : std::string_view(mWords[mNext]); }
    std::optional<std::string> text();
    std::optional<int> integer(int min, int max);
    std::optional<float> number();
    // #RRGGBB or #RRGGBBAA.
    std::optional<engine::Frame::Pixel> colour();

private:
    std::vector<std::string> mWords;
    std::size_t mNext = 0;
};

// The text after the first `count` words of a line.
std::string_view afterWords(std::string_view line, int count);

std::uint8_t toByte(float v);  // 0..1 to 0..255, clamped

}  // namespace pictures
