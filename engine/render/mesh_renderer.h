#pragma once

#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_cache.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    static void describe(FieldRegistrar<MeshRenderer>& r);

    // The object's first MeshFilter.
    MeshFilter* meshFilter() override { return mFilter.get(sceneObject()); }

private:
    ComponentCache<MeshFilter> mFilter;
};

}  // namespace engine
