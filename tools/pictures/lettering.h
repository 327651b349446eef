#pragma once

#include <string_view>
#include <vector>

namespace pictures {

// How much of each pixel of a W x H picture (rows from the top) a word in
// the packaged font covers, 0..1: set EM pixels to an em, its ink centred on
// CX CY, every letter widened by GROW pixels all round. ASCII only.
std::vector<float> letteringCoverage(int width, int height, std::string_view word, float cx, float cy, float em,
                                     float grow);

}  // namespace pictures
