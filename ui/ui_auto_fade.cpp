/*
 * Each frame a sequence adds game time to elapsed, turns it into an alpha and, past the finish
 * time, destroys the object it runs on.
 */
#include "ui/ui_auto_fade.h"

#include "core/game_utility_math.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/image.h"

namespace tw {

void UIAutoFade::start() { [[maybe_unused]] engine::SequenceHandle fade = startSequence(autoFade(), "autoFade"); }

engine::Sequence UIAutoFade::autoFade() {
    engine::Ref<engine::Image> image = getComponent<engine::Image>();
    if (!image) engine::Log::error("[UIAutoFade] '" + sceneObject().name() + "' has no image; it is removed unfaded");
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float t = GameUtility::inverseLerp01(elapsed, fadeBeginSec, fadeFinishSec);
        // With the defaults, elapsed 3 gives t 0.5 and alpha 0.5. The colour is written whole, so
        // a tint set on the image is replaced by white.
        if (engine::Image* shown = image.get()) shown->setColor({1.0f, 1.0f, 1.0f, 1.0f - t});
        if (elapsed > fadeFinishSec) {
            sceneObject().manager().destroy(sceneObject());
            // The object has just been given up for destruction, so the sequence ends without
            // touching members again.
            co_return;
        }
        co_await engine::wait::frame();
    }
}

void UIAutoFade::describe(engine::FieldRegistrar<UIAutoFade>& r) {
    r.field("fadeBeginSec", &UIAutoFade::fadeBeginSec).field("fadeFinishSec", &UIAutoFade::fadeFinishSec);
}

}  // namespace tw
