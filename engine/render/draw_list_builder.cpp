/*
 * Sorts the screen-space canvases into camera backdrops or the overlay, then builds one pass per
 * camera and gives it its backdrop. Canvases are handled in the order given, which keeps them
 * bottom first within each target.
 */
#include "engine/render/draw_list_builder.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

#include <map>

namespace engine {

DrawListBuilder::DrawListBuilder(PictureStore pictures, GlyphCache::Fonts fonts)
    : mPictures(std::move(pictures)), mGlyphs(std::move(fonts)) {}

DrawList DrawListBuilder::build(const SceneManager& scenes, const std::vector<Canvas*>& canvases, int width,
                                int height) {
    DrawList list;
    list.width = width;
    list.height = height;
    const std::vector<Camera*> cameras = WorldDrawWalk::cameras(scenes);
    std::map<const SceneObject*, std::vector<DrawBatch>> backdrops;
    // The keys must exist before canvases are sorted, since a missing key is what sends a canvas
    // to the overlay. Cameras on one object share an entry.
    for (const Camera* camera : cameras) backdrops.try_emplace(&camera->sceneObject());
    for (const Canvas* canvas : canvases) {
        if (canvas->renderMode() == CanvasRenderMode::WorldSpace) continue;
        // With a camera on A only, a camera canvas for A joins A's backdrop and one for B goes to
        // the overlay.
        auto backdrop = canvas->renderMode() == CanvasRenderMode::ScreenSpaceCamera
                            ? backdrops.find(canvas->worldCamera())
                            : backdrops.end();
        mCanvases.canvas(*canvas, width, height, backdrop != backdrops.end() ? backdrop->second : list.overlay);
    }
    for (const Camera* camera : cameras) {
        // A second camera on the same object gets no second copy of the backdrop.
        list.cameras.push_back(
            mWorld.pass(*camera, scenes, width, height, std::exchange(backdrops[&camera->sceneObject()], {})));
    }
    return list;
}

}  // namespace engine
