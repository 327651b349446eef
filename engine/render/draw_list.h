#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/render/frame.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// One corner of a triangle, ready to rasterise: clip-space position, texture
// coordinate (repeating) and the colour the texture is multiplied by, light
// already applied.
struct DrawVertex {
    Vector4 clip{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2 uv{0.0f};
    Color color = Color::white();
};

// Triangles that share one texture and one way of drawing.
struct DrawBatch {
    static DrawBatch ui(std::shared_ptr<const Frame> texture = nullptr) {
        DrawBatch batch;
        batch.texture = std::move(texture);
        batch.blended = true;
        return batch;
    }

    std::vector<DrawVertex> vertices;  // three a triangle
    std::shared_ptr<const Frame> texture;  // null samples white
    bool depthTested = false;  // world geometry; UI draws in order
    bool cullBack = false;
    bool blended = false;  // over what is there by alpha, leaving depth alone
};

// A camera's colour grading: the picture through the table, then mixed back
// with the ungraded one by blend (1 = ungraded).
struct Grading {
    std::shared_ptr<const Frame> lookup;  // N tiles of N x N in a row
    float blend = 0.0f;
};

struct CameraPass {
    Color background;
    bool clearDepthOnly = false;
    std::vector<DrawBatch> batches;  // backdrop canvases, opaque, then transparent far to near
    std::optional<Grading> grading;
};

// Everything one screen shows, in drawing order: the cameras lowest depth
// first, then the overlay canvases.
struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<CameraPass> cameras;
    std::vector<DrawBatch> overlay;
};

}  // namespace engine
