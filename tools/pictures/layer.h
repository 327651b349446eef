#pragma once

#include "engine/render/frame.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// One shape painted over what lies below, in pixels with y down:
//   box X0 Y0 X1 Y1 RADIUS            a rounded rectangle
//   disc CX CY RX [RY]                a circle or an ellipse
//   line X0 Y0 X1 Y1 WIDTH            a stroke with round ends
//   arc CX CY R FROM TO WIDTH         a stroke along a circle, degrees clockwise from 3 o'clock
//   poly X Y X Y X Y ...              a polygon, even-odd
//   star CX CY OUTER INNER POINTS     a star with its first point up
//   text WORD CX CY HEIGHT            lettering centred on the point, HEIGHT pixels to an em
// each followed by its paint: #COLOUR, #TOP #BOTTOM (a gradient over the
// shape's height) or "clear" (cuts the shape out of what lies below), and
// optionally "stroke W" (only a band W wide inside the shape's edge) or
// "grow W" (the shape widened by W all round, for outlines and shadows).
// "use SHAPE X Y SIZE [#TINT]" places a named shape, drawn in a 100 x 100
// square, at X Y scaled to SIZE pixels, its colours tinted when asked.
struct Layer {
    enum class Kind { Box, Disc, Line, Arc, Poly, Star, Text };
    Kind kind = Kind::Box;
    std::vector<float> numbers{};
    std::string word{};  // the lettering of a text layer
    std::vector<engine::Frame::Pixel> colours{};  // one or two; none cuts out
    float stroke = 0.0f;  // 0: the whole shape
    float grow = 0.0f;
};

using ShapeTable = std::map<std::string, std::vector<Layer>, std::less<>>;

struct ParsedLayers {
    std::vector<Layer> layers;
    std::string error;  // empty when the layers parsed
};

// Layers written one after another, each ended by ";" or the end of text.
ParsedLayers parseLayers(std::string_view text, const ShapeTable& shapes);

}  // namespace pictures
