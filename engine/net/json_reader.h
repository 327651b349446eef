#pragma once

#include "engine/net/json_value.h"

#include <cstddef>
#include <string_view>

namespace engine {

// Reads JSON that came over the network. Anything that is not one whole,
// valid JSON document in UTF-8 within the limits reads as none, with one
// tagged warning saying why; nothing throws. Numbers without a fraction or
// exponent that fit in 64 bits read as Int, every other number as Double.
class JsonReader {
public:
    static constexpr std::size_t cMaxBytes = 64 * 1024;
    // Containers nested in containers; a bare scalar has depth 0.
    static constexpr int cMaxDepth = 32;

    static JsonValue read(std::string_view text);
};

}  // namespace engine
