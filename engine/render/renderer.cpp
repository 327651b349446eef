/*
 * Switches a renderer between a material it shares and a copy of its own, with mOwnsMaterial
 * telling which of the two mMaterial is.
 */
#include "engine/render/renderer.h"

namespace engine {

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    // Cleared even if the given material is this renderer's own instance, so the next material()
    // copies again.
    mOwnsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!mOwnsMaterial) {
        Material instance = mMaterial ? *mMaterial : Material();
        instance.setName(instance.name() + " (Instance)");
        mMaterial = std::make_shared<Material>(std::move(instance));
        mOwnsMaterial = true;
    }
    return mMaterial;
}

}  // namespace engine
