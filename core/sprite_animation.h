#pragma once

#include "engine/base/ref.h"
#include "engine/ui/sprite.h"
#include "ui/ui_tween.h"

#include <vector>

namespace engine {
class Image;
}

namespace tw {

// A flip-book on the object's image: one sprite every WaitSec seconds of
// game time while the tween plays, once or in a loop. The tween base says
// when it plays; the frames follow scaled time, so a paused game holds the
// picture while the tween's own clock runs on.
class SpriteAnimation : public UITween {
public:
    static void describe(engine::FieldRegistrar<SpriteAnimation>& r);

    std::vector<engine::Sprite> Sprites;
    float WaitSec = 0.2f;  // seconds a frame is shown
    bool IsLoopSprite = true;

    int getFrame() const { return mFrame; }  // -1 once stopped

protected:
    void onReset() override;
    void onDone() override;
    void onInit() override;
    void applyTween() override;

private:
    void show(int index);

    engine::Ref<engine::Image> mImage;
    int mFrame = 0;
    float mFrameTime = 0.0f;
    bool mEmptyLogged = false;
};

}  // namespace tw
