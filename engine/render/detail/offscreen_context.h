#pragma once

#include <cstdint>
#include <string>

namespace engine::detail {

// Mesa's offscreen OpenGL context, drawing into memory the caller owns. One
// per renderer, made on first use; binding it to a buffer makes it current.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool valid() const { return mContext != nullptr; }
    // buffer holds width * height RGBA8 pixels, bottom row first; GL writes
    // into it when told to finish.
    bool bind(std::uint8_t* buffer, int width, int height, std::string& error);

private:
    void* mContext = nullptr;  // OSMesaContext
};

}  // namespace engine::detail
