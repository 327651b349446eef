/*
 * Owns one OSMesa context for the object's lifetime and points it at the caller's memory. A failed
 * creation leaves the handle null, which bind reports as an error.
 */
#include "engine/render/detail/offscreen_context.h"

#include <GL/osmesa.h>

namespace engine::detail {

OffscreenContext::OffscreenContext() {
    // 24 depth bits for the meshes; no stencil or accumulation.
    mContext = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
}

OffscreenContext::~OffscreenContext() {
    if (mContext) OSMesaDestroyContext(static_cast<OSMesaContext>(mContext));
}

bool OffscreenContext::bind(std::uint8_t* buffer, int width, int height, std::string& error) {
    if (!mContext) {
        error = "no offscreen GL context";
        return false;
    }
    // The buffer must outlive all drawing into it, until another bind. OSMesa's default row order
    // is bottom first, as in Frame.
    if (!OSMesaMakeCurrent(static_cast<OSMesaContext>(mContext), buffer, GL_UNSIGNED_BYTE, width, height)) {
        error = "the offscreen GL context refused a " + std::to_string(width) + "x" + std::to_string(height) +
                " buffer";
        return false;
    }
    return true;
}

}  // namespace engine::detail
