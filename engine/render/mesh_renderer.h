#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    static void describe(FieldRegistrar<MeshRenderer>& r);
};

}  // namespace engine
