#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/shadow_decal.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Camera;
class PictureStore;
class Renderer;
class SceneManager;

// The world part of a draw list: the enabled cameras on active objects in
// drawing order, and what each sees of the enabled renderers.
class WorldDrawWalk {
public:
    explicit WorldDrawWalk(PictureStore& pictures) : mPictures(pictures) {}

    // Lowest depth first, ties in document order (loaded scenes, then the
    // kept set, each depth-first).
    static std::vector<Camera*> cameras(const SceneManager& scenes);

    // Clear, meshes and sprites of one camera for a screen of width x height;
    // backdrop batches go first.
    CameraPass pass(const Camera& camera, const SceneManager& scenes, int width, int height,
                    std::vector<DrawBatch> backdrop);

private:
    std::optional<Grading> grading(const Camera& camera);

    PictureStore& mPictures;
    std::set<std::string> mWarned;  // what was reported once already
    // One mesh's vertices in world space and as drawn, and the shadow laid
    // on it: kept from frame to frame so their room is not made anew.
    std::vector<Vector3> mWorld;
    std::vector<DrawVertex> mDrawn;
    std::vector<ShadowDecal::Corner> mCovered;
};

}  // namespace engine
