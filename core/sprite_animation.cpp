/*
 * Flips through sprites on the object's image. mFrame and mFrameTime hold the position: onReset
 * rewinds them, applyTween advances them, and onDone shows the last sprite. An mFrame of -1 means
 * stopped, and applyTween then does nothing until a reset.
 */
#include "core/sprite_animation.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace tw {

void SpriteAnimation::onInit() {
    mImage = engine::Ref<engine::Image>(getComponent<engine::Image>());
    if (!mImage) engine::Log::warning("[SpriteAnimation] '" + sceneObject().name() + "' has no image to show");
    // Comes after the image lookup, so the first sprite can be shown at once.
    onReset();
}

void SpriteAnimation::onReset() {
    mFrame = 0;
    mFrameTime = 0.0f;
    show(0);
}

void SpriteAnimation::onDone() {
    mFrame = -1;
    mFrameTime = 0.0f;
    // An empty list gives index -1, but show returns before using it.
    show(int(Sprites.size()) - 1);
}

void SpriteAnimation::applyTween() {
    if (mFrame < 0) return;
    mFrameTime += engine::Time::deltaTime();
    // One frame at most per call: a long frame catches up over the next ones.
    if (mFrameTime >= WaitSec) {
        // Subtracting keeps the excess: 0.25 against a wait of 0.2 leaves 0.05 towards the next
        // frame.
        mFrameTime -= WaitSec;
        ++mFrame;
        if (mFrame >= int(Sprites.size())) {
            if (!IsLoopSprite) {
                mFrame = -1;
                // Returns before show, as -1 is no valid index; the last sprite stays on the
                // image.
                return;
            }
            mFrame = 0;
        }
    }
    show(mFrame);
}

void SpriteAnimation::show(int index) {
    if (Sprites.empty()) {
        if (!mEmptyLogged) {
            engine::Log::warning("[SpriteAnimation] '" + sceneObject().name() + "' has no sprites");
            mEmptyLogged = true;
        }
        return;
    }
    if (mImage) mImage->setSprite(Sprites[std::size_t(index)]);
}

void SpriteAnimation::describe(engine::FieldRegistrar<SpriteAnimation>& r) {
    describeTween(r);
    r.field("Sprites", &SpriteAnimation::Sprites)
        .field("WaitSec", &SpriteAnimation::WaitSec)
        .field("IsLoopSprite", &SpriteAnimation::IsLoopSprite);
}

}  // namespace tw
