#include "tools/figures/figure_photographer.h"

#include "engine/base/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace figures {
namespace {

constexpr float cFieldOfView = 30.0f;  // degrees
constexpr ViewAngles cCharacterView{12.0f, -20.0f};  // from a little above and to the right
// The background the renderer clears to, cut out afterwards; no model's
// lit colour comes out as exactly this.
const engine::Frame::Pixel cKey{255, 0, 255, 255};

// Makes the key transparent; every other pixel is the model's.
void cutOut(engine::Frame& frame) {
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == cKey) frame.setPixel(x, y, {0, 0, 0, 0});
        }
    }
}

// The middle of a model's meshes as a view sees them, how far they reach
// across it and how deep they lie in front of the middle.
struct Fit {
    engine::Vector3 centre{0.0f};
    float reach = 1.0f;
    float depth = 0.0f;
};

Fit fitInView(const engine::SceneObject& model, const engine::Quaternion& view) {
    const engine::Vector3 axes[3] = {view * engine::Vector3(1, 0, 0), view * engine::Vector3(0, 1, 0),
                                     view * engine::Vector3(0, 0, 1)};
    engine::Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (engine::MeshFilter* filter : model.getComponentsInChildren<engine::MeshFilter>(false)) {
        const engine::Matrix4x4 toWorld = filter->transform().localToWorldMatrix();
        for (const engine::Vector3& vertex : filter->mesh().vertices()) {
            const engine::Vector3 world(toWorld * engine::Vector4(vertex, 1.0f));
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], glm::dot(world, axes[a]));
                high[a] = std::max(high[a], glm::dot(world, axes[a]));
            }
        }
    }
    if (low.x > high.x) return {};
    const engine::Vector3 middle = 0.5f * (low + high);
    const engine::Vector3 half = 0.5f * (high - low);
    // A little room, since what lies nearer the camera looks larger.
    return {middle.x * axes[0] + middle.y * axes[1] + middle.z * axes[2], 1.02f * std::max(half.x, half.y), half.z};
}

}  // namespace

FigurePhotographer::FigurePhotographer(engine::SceneManager& scenes) : mScenes(scenes) {}

engine::Frame FigurePhotographer::character(const engine::Template& ball, int side, std::string& error) {
    // Held inactive, so the ball's own logic never wakes; only its figure is copied out.
    engine::SceneObject& holder = mScenes.createObject("PhotoHolder");
    holder.setActive(false);
    engine::SceneObject* instance = mScenes.instantiate(ball, {.parent = &holder.transform()});
    engine::Transform* figure = instance ? instance->transform().find("Figure") : nullptr;
    engine::Frame frame;
    if (!figure) {
        error = ball.name() + " has no figure";
    } else {
        frame = photograph(figure->sceneObject(), cCharacterView, side, error);
    }
    mScenes.destroy(holder);
    return frame;
}

engine::Frame FigurePhotographer::decoration(const engine::Template& model, tw::DecorID decor, int side,
                                             std::string& error) {
    engine::SceneObject& holder = mScenes.createObject("PhotoHolder");
    holder.setActive(false);
    engine::SceneObject* instance = mScenes.instantiate(model, {.parent = &holder.transform()});
    engine::Frame frame;
    if (!instance) {
        error = model.name() + " did not instantiate";
    } else {
        frame = photograph(*instance, decorationView(decor), side, error);
    }
    mScenes.destroy(holder);
    return frame;
}

engine::Frame FigurePhotographer::photograph(const engine::SceneObject& model, ViewAngles angles, int side,
                                             std::string& error) {
    engine::SceneObject* copy = mScenes.instantiate(model, {.position = engine::Vector3(0.0f)});
    engine::SceneObject& eye = mScenes.createObject("PhotoCamera");
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.setFieldOfView(cFieldOfView);
    camera.setBackgroundColor(engine::Color::fromBytes(cKey[0], cKey[1], cKey[2]));
    const engine::Quaternion view = engine::euler(angles.pitch, angles.yaw, 0.0f);
    const Fit fit = copy ? fitInView(*copy, view) : Fit{};
    const float distance = fit.reach / std::tan(glm::radians(0.5f * cFieldOfView)) + fit.depth;
    eye.transform().setPositionAndRotation(fit.centre - view * engine::Vector3(0.0f, 0.0f, distance), view);

    std::optional<engine::Frame> frame = mRenderer.draw(mBuilder.build(mScenes, {}, side, side), error);
    eye.setActive(false);
    mScenes.destroy(eye);
    if (copy) {
        copy->setActive(false);
        mScenes.destroy(*copy);
    }
    if (!frame) return {};
    cutOut(*frame);
    return std::move(*frame);
}

}  // namespace figures
