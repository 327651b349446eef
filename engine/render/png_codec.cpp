/*
 * Converts between frames, whose rows run bottom-up, and PNG bytes, whose rows run top-down, using
 * the stb libraries in memory. Both directions flip the rows, so a round trip keeps the picture
 * upright.
 */
#include "engine/render/png_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <limits>

namespace engine {
namespace {

// Write callback for stb: context is the output vector, and each call appends, so the data may
// arrive in several pieces.
void appendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Frame& frame) {
    std::vector<std::uint8_t> out;
    if (frame.empty()) return out;
    const int stride = frame.width() * 4;
    // A negative stride from the top row writes the frame's bottom-up rows
    // top-down, as PNG wants them.
    const std::uint8_t* top = frame.bytes().data() + std::size_t(frame.height() - 1) * std::size_t(stride);
    // On failure the partial output is dropped, so an empty result means there is no PNG.
    if (!stbi_write_png_to_func(appendBytes, &out, frame.width(), frame.height(), 4, top, -stride)) out.clear();
    return out;
}

DecodedPng decodePng(std::span<const std::uint8_t> bytes, int maxSide) {
    // stb takes the length as an int, so a larger buffer is refused before the cast below.
    if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max())) return {{}, "not a PNG"};
    int width = 0;
    int height = 0;
    int channels = 0;
    const int length = int(bytes.size());
    // Reads only the header, so the size limit applies before memory for the pixels is allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return {{}, std::string("unreadable: ") + stbi_failure_reason()};
    }
    if (width > maxSide || height > maxSide) {
        return {{}, std::to_string(width) + "x" + std::to_string(height) + " is above " + std::to_string(maxSide) +
                        "x" + std::to_string(maxSide)};
    }
    // The final 4 asks for RGBA whatever the file holds; channels reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return {{}, std::string("unreadable: ") + stbi_failure_reason()};
    Frame frame(width, height);
    const std::size_t stride = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, file row 0 lands in frame row 2.
        std::memcpy(frame.bytes().data() + std::size_t(height - 1 - y) * stride, pixels + std::size_t(y) * stride,
                    stride);
    }
    stbi_image_free(pixels);
    return {std::move(frame), {}};
}

}  // namespace engine
