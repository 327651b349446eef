#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>

namespace engine {

class MeshFilter;
class SpriteRenderer;

// What every renderer holds: its material and shadow switches; `enabled` is
// the component's own flag. The shared material may be used by many
// renderers (the one named in scene data is the asset table's); material()
// gives this renderer an instance of its own the first time it is asked
// after the material was set, so a change through it reaches no other user.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return mMaterial; }
    // Another renderer's material (shared or instance) may be given here; the
    // two then share it until one of them asks for material().
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance; a renderer with no material gets a
    // default one.
    const std::shared_ptr<Material>& material();

    // What it draws, known from its kind rather than asked of it each frame:
    // a sprite draws itself, a mesh renderer its object's mesh filter.
    virtual const SpriteRenderer* sprite() const { return nullptr; }
    virtual MeshFilter* meshFilter() { return nullptr; }

    bool castShadows() const { return mCastShadows; }
    void setCastShadows(bool cast) { mCastShadows = cast; }
    bool receiveShadows() const { return mReceiveShadows; }
    void setReceiveShadows(bool receive) { mReceiveShadows = receive; }

protected:
    // The fields every kind of renderer takes from scene data.
    template <class C>
    static void describeRenderer(FieldRegistrar<C>& r) {
        r.template field<std::shared_ptr<Material>>("material", &C::mMaterial)
            .template field<bool>("castShadows", &C::mCastShadows)
            .template field<bool>("receiveShadows", &C::mReceiveShadows);
    }

private:
    std::shared_ptr<Material> mMaterial;
    bool mOwnsMaterial = false;  // mMaterial is the instance material() made
    bool mCastShadows = true;
    bool mReceiveShadows = true;
};

}  // namespace engine
