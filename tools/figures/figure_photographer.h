#pragma once

#include "ball/decor_id.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/template.h"
#include "tools/figures/decoration_shapes.h"

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine

namespace figures {

// Draws models with the engine's renderer as the game's pictures show them:
// a character's figure without its shell, from a little to its right and
// above, or a decoration alone, on a clear background. The same model
// always gives the same pixels, so a picture can be checked against its
// model. It borrows a scene set with no camera of its own.
class FigurePhotographer {
public:
    static constexpr int cIconSide = 96;
    static constexpr int cPictureSide = 512;

    explicit FigurePhotographer(engine::SceneManager& scenes);

    // Null frame, with error, when the template is no character's ball.
    engine::Frame character(const engine::Template& ball, int side, std::string& error);
    engine::Frame decoration(const engine::Template& model, tw::DecorID decor, int side, std::string& error);

private:
    engine::Frame photograph(const engine::SceneObject& model, ViewAngles view, int side, std::string& error);

    engine::SceneManager& mScenes;
    engine::DrawListBuilder mBuilder;
    engine::FrameRenderer mRenderer;
};

}  // namespace figures
