#pragma once

#include "engine/base/ref.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    static void describe(FieldRegistrar<MeshRenderer>& r);

    // The object's first MeshFilter, looked up again only once it is gone.
    MeshFilter* meshFilter() override;

private:
    Ref<MeshFilter> mFilter;
};

}  // namespace engine
