/*
 * Enters the render component types in a registry, each under a fixed name; RenderModule's
 * constructor calls it with its engine's registry.
 */
#include "engine/render/render_components.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry) {
    // The strings are tied to scene files: changing one breaks the scenes that use it, while the
    // C++ class can be renamed freely.
    registry.add<Camera>("Camera");
    registry.add<MeshFilter>("MeshFilter");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<ColorGradingEffect>("ColorGradingEffect");
    registry.add<Animator>("Animator");
    registry.add<Projector>("Projector");
}

}  // namespace engine
