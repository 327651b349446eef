/*
 * Turns the loaded scenes into one camera's ordered list of draw batches. A pass gathers the
 * projectors, then walks the renderers, taking their vertices to clip space with light and fog
 * already in the colours, and lays the projectors' shadows on opaque meshes as it meets them.
 * Opaque batches join the pass at once, while blended ones and shadows wait to be sorted and
 * follow at the end. Passes share the scratch vectors and the set of reported warnings, so one
 * walk must not run two passes at the same time.
 */
#include "engine/render/world_draw_walk.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/render/lut_grading.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/picture_store.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_decal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One fixed light from above, a little from the left and from the viewer.
const Vector3 cToLight = glm::normalize(Vector3(-0.3f, 0.8f, -0.5f));
// Together with cDiffuse this makes 1: a face turned straight to the light keeps its full colour,
// one turned away keeps 0.45 of it.
constexpr float cAmbient = 0.45f;
constexpr float cDiffuse = 0.55f;

// Goes through the scenes by index and then the kept scene. The enabled flag is not looked at
// here, so each caller filters on it.
template <class T>
std::vector<T*> inDocumentOrder(const SceneManager& scenes) {
    std::vector<T*> found;
    auto collect = [&](const Scene& scene) {
        for (SceneObject* root : scene.roots()) {
            for (T* component : root->getComponentsInChildren<T>(false)) found.push_back(component);
        }
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) collect(scenes.sceneAt(i));
    collect(scenes.keptScene());
    return found;
}

bool finite(const Matrix4x4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) return false;
        }
    }
    return true;
}

// World to clip space for the camera: x right, y up, depth along its forward,
// GL's depth range between the clip planes.
class ClipSpace {
public:
    // The inverse rotation turns world directions into the camera's axes. f is the cotangent of
    // half the vertical field of view: 60 degrees give 1.73, and an aspect of 2 halves that for x.
    ClipSpace(const CameraProjection& p) : mToView(glm::inverse(p.rotation())), mPosition(p.position()) {
        const float f = 1.0f / std::tan(glm::radians(p.fieldOfView()) * 0.5f);
        mScale = {f / p.aspect(), f};
        const float n = p.nearClip();
        const float far = p.farClip();
        // Takes the near plane to z = -w and the far plane to z = w. With planes at 1 and 3 the
        // scale is 2 and the offset -3, so depth 1 gives z = -1 and depth 3 gives z = 3. The
        // planes must differ.
        mDepthScale = (far + n) / (far - n);
        mDepthOffset = -2.0f * far * n / (far - n);
    }
    float depth(Vector3 world) const { return view(world).z; }
    // w is the plain view depth, which the perspective divide needs; pass also reads it back as
    // the distance for the fog.
    Vector4 clip(Vector3 world) const {
        const Vector3 v = view(world);
        return {v.x * mScale.x, v.y * mScale.y, v.z * mDepthScale + mDepthOffset, v.z};
    }

private:
    Vector3 view(Vector3 world) const { return mToView * (world - mPosition); }
    Quaternion mToView;
    Vector3 mPosition;
    Vector2 mScale{1.0f};
    float mDepthScale = 1.0f;
    float mDepthOffset = 0.0f;
};

Color shade(Color base, float light) {
    return {base.r * light, base.g * light, base.b * light, base.a};
}

// Fades colours into the background with depth, alpha kept.
class Fog {
public:
    explicit Fog(const Camera& camera)
        : mStart(camera.fogStart()), mSpan(camera.fogEnd() - camera.fogStart()), mColor(camera.backgroundColor()) {}
    Color apply(Color color, float depth) const {
        // Written as a negation so that a NaN span, like a zero or negative one, turns the fog off
        // before the division.
        if (!(mSpan > 0.0f)) return color;
        // With a start of 10 and an end of 30, a point at depth 20 is mixed half and half with the
        // background.
        Color fogged = lerp(color, mColor, (depth - mStart) / mSpan);
        fogged.a = color.a;
        return fogged;
    }

private:
    float mStart;
    float mSpan;
    Color mColor;
};

// A blended batch waiting for its turn, with one view depth that stands for all its triangles.
struct Sorted {
    float depth;
    DrawBatch batch;
};

// Pulls a shadow towards the camera by a sliver of depth, so it wins over
// the surface it lies on.
constexpr float cDecalDepthBias = 5e-5f;

// A projector's shadow, gathered from every surface it falls on.
struct Shadow {
    ShadowDecal decal;
    const Projector* projector;
    DrawBatch batch;
};

}  // namespace

std::vector<Camera*> WorldDrawWalk::cameras(const SceneManager& scenes) {
    std::vector<Camera*> found;
    for (Camera* camera : inDocumentOrder<Camera>(scenes)) {
        if (camera->enabled()) found.push_back(camera);
    }
    // The sort has to be stable, or cameras of equal depth would lose their document order.
    std::stable_sort(found.begin(), found.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return found;
}

// The first enabled effect decides alone: if its table cannot be used the camera goes ungraded,
// and later effects are not tried.
std::optional<Grading> WorldDrawWalk::grading(const Camera& camera) {
    for (const ColorGradingEffect* effect : camera.sceneObject().getComponents<ColorGradingEffect>()) {
        if (!effect->enabled()) continue;
        const TextureHandle& lut = effect->lookupTexture();
        std::shared_ptr<const Frame> table =
            lut && !lut->image.empty() ? mPictures.picture(lut->image, lut->width, lut->height) : nullptr;
        if (!table || lookupTableSize(*table) == 0) {
            // Once per effect and table: a capture a frame must not flood the log.
            const std::string key = lut ? lut->name : std::string();
            // The key is the texture's name alone, so cameras that fail on the same table share
            // one warning.
            if (mWarned.insert(key).second) {
                Log::warning("[WorldDrawWalk] colour grading of '" + camera.sceneObject().name() + "': table '" +
                             key + "' has no N*N x N picture; not graded");
            }
            return std::nullopt;
        }
        return Grading{std::move(table), effect->blend()};
    }
    return std::nullopt;
}

// Triangles outside the view are passed on unclipped, those behind the camera with a negative w.
// The backdrop is taken by value so its batches can be moved to the front.
CameraPass WorldDrawWalk::pass(const Camera& camera, const SceneManager& scenes, int width, int height,
                               std::vector<DrawBatch> backdrop) {
    CameraPass pass;
    pass.background = camera.backgroundColor();
    pass.clearDepthOnly = camera.clearDepthOnly();
    pass.batches = std::move(backdrop);
    CameraProjection projection = camera.projection();
    // Must come before ClipSpace is built, since that reads the projection once. The projection is
    // a local copy, so the camera keeps its own.
    projection.setScreenSize(float(width), float(height));
    const ClipSpace space(projection);
    const Fog fog(camera);

    std::vector<Shadow> shadows;
    // Projectors come before the renderers because each receiving mesh adds to the shadows while
    // it is walked. A shadow keeps one batch for all the surfaces it falls on.
    for (const Projector* projector : inDocumentOrder<Projector>(scenes)) {
        if (!projector->enabled() || !projector->material()) continue;
        DrawBatch batch;
        batch.depthTested = true;
        batch.blended = true;
        const TextureHandle& texture = projector->material()->mainTexture();
        if (texture && !texture->image.empty()) {
            batch.texture = mPictures.picture(texture->image, texture->width, texture->height);
        }
        shadows.push_back({ShadowDecal(*projector), projector, std::move(batch)});
    }

    std::vector<Sorted> transparent;
    for (Renderer* renderer : inDocumentOrder<Renderer>(scenes)) {
        if (!renderer->enabled()) continue;
        const SpriteRenderer* sprite = renderer->sprite();
        // A sprite never asks for a mesh filter; it is drawn with the shared quad. A renderer with
        // neither has no shape to draw.
        MeshFilter* filter = sprite ? nullptr : renderer->meshFilter();
        if (!sprite && !filter) continue;
        const Transform& transform = renderer->transform();
        const Matrix4x4 model = transform.localToWorldMatrix();
        // Tested before any vertex is made: a NaN would spread to the whole mesh, and a NaN depth
        // would break the ordering the sort below relies on.
        if (!finite(model)) {
            // The prefix keeps object names apart from the table names that grading puts in the
            // same set.
            if (mWarned.insert("pose:" + renderer->sceneObject().name()).second) {
                Log::warning("[WorldDrawWalk] '" + renderer->sceneObject().name() + "' has a non-finite pose; not drawn");
            }
            continue;
        }
        static const Material cDefaults;
        const Material& material = renderer->sharedMaterial() ? *renderer->sharedMaterial() : cDefaults;
        Color color = material.color();
        // The tint counts double, so 0.5 in each channel leaves the colour as it is and 1.0
        // doubles it, alpha included.
        if (material.hasColor(Material::cTintColor)) {
            const Color tint = material.getColor(Material::cTintColor);
            color = {color.r * 2.0f * tint.r, color.g * 2.0f * tint.g, color.b * 2.0f * tint.b, color.a * 2.0f * tint.a};
        }
        if (sprite) color = {color.r * sprite->color().r, color.g * sprite->color().g, color.b * sprite->color().b,
                             color.a * sprite->color().a};

        static const Mesh cQuad = Mesh::primitive(MeshShape::Quad);
        const Mesh& mesh = sprite ? cQuad : filter->mesh();
        DrawBatch batch;
        batch.depthTested = true;
        // Sprites are seen from both sides, meshes only if they say so.
        batch.cullBack = !sprite && !mesh.twoSided();
        // Looks at the alpha after all factors are multiplied in. At 1 or more the batch counts as
        // opaque, which for a mesh also lets it take shadows.
        batch.blended = color.a < 1.0f;
        const TextureHandle& texture = material.mainTexture();
        if (texture && !texture->image.empty() && mesh.textured()) {
            batch.texture = mPictures.picture(texture->image, texture->width, texture->height);
        }
        const Vector2 offset = material.mainTextureOffset();
        // Keeps normals at right angles to their surface under uneven scale: where x is stretched
        // by 2, the normal's x must be halved.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
        // Each vertex once, however many triangles share it.
        mWorld.clear();
        mDrawn.clear();
        // Normals and uvs are read by vertex number, so a mesh needs one of each per vertex; the
        // normals are not touched for a sprite.
        for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
            const Vector3 world = Vector3(model * Vector4(mesh.vertices()[v], 1.0f));
            float light = 1.0f;
            if (!sprite) {
                const Vector3 normal = normalMatrix * mesh.normals()[v];
                const float length = glm::length(normal);
                // A normal of no length cannot be divided by; it counts as facing away and gets
                // ambient light only.
                const float facing = length > 0.0f ? glm::dot(normal / length, cToLight) : 0.0f;
                light = cAmbient + cDiffuse * std::max(facing, 0.0f);
            }
            const Vector4 clip = space.clip(world);
            mWorld.push_back(world);
            // Fog goes on after the light, so that a distant face fades to the background colour
            // itself and not to a darkened one.
            mDrawn.push_back({clip, mesh.uv()[v] + offset, fog.apply(shade(color, light), clip.w)});
        }
        const std::vector<std::uint32_t>& triangles = mesh.triangles();
        batch.vertices.reserve(triangles.size());
        // A batch holds plain triangles without indices: 4 vertices and 6 indices become 6 batch
        // vertices.
        for (std::uint32_t index : triangles) batch.vertices.push_back(mDrawn[index]);
        if (!sprite && !batch.blended && renderer->receiveShadows()) {
            const std::optional<ShadowDecal::Box> bounds = ShadowDecal::boundsOf(mWorld);
            for (Shadow& shadow : shadows) {
                // The box test spares going through the triangles of a mesh the shadow cannot
                // reach. Without bounds nothing is ruled out and each triangle is tried.
                if (bounds && !shadow.decal.mayCover(*bounds)) continue;
                const Color tint = shadow.projector->material()->color();
                // cover adds to the list, so it is emptied for each shadow; otherwise pieces of
                // the previous one would be drawn again.
                mCovered.clear();
                for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                    shadow.decal.cover({mWorld[triangles[t]], mWorld[triangles[t + 1]], mWorld[triangles[t + 2]]},
                                       mesh.twoSided(), mCovered);
                }
                for (const ShadowDecal::Corner& corner : mCovered) {
                    Vector4 clip = space.clip(corner.world);
                    // Scaled by w because the divide by w follows: the shift then comes out as the
                    // same 5e-5 at any distance. Smaller z is nearer.
                    clip.z -= cDecalDepthBias * clip.w;
                    shadow.batch.vertices.push_back({clip, corner.uv, fog.apply(tint, clip.w)});
                }
            }
        }
        if (batch.blended) {
            // Sorted by the object's position, not by its triangles, which keep the mesh's order
            // within the batch.
            transparent.push_back({space.depth(transform.position()), std::move(batch)});
        } else {
            pass.batches.push_back(std::move(batch));
        }
    }
    for (Shadow& shadow : shadows) {
        if (shadow.batch.vertices.empty()) continue;
        // A shadow takes its place by where its projector stands, not by the surfaces it covers.
        transparent.push_back({space.depth(shadow.projector->transform().position()), std::move(shadow.batch)});
    }
    // Far to near, so that nearer batches blend over farther ones. At equal depth the stable sort
    // keeps meshes and sprites before shadows, as they were added first.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (Sorted& t : transparent) pass.batches.push_back(std::move(t.batch));
    pass.grading = grading(camera);
    return pass;
}

}  // namespace engine
