#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar.h"

namespace engine {
class Template;
}

namespace tw {

class AudioManager;
class Rumblet;
class RumbletManager;
class UIManager2D;
class UIManagerWindow;

// The scene's hub on "_World". This form holds only what the HUD asks of it:
// the ball, the managers, the stage id, the screen shape and sounds.
class World : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<World>& r);

    const engine::Template* pfUI2D = nullptr;
    const engine::Template* pfUIWindow = nullptr;
    int mStageID = 0;
    engine::Ref<Rumblet> mRumblet;
    engine::Ref<RumbletManager> mRumbletManager;

    Rumblet* getRumblet();
    RumbletManager* getRumbletManager();
    UIManager2D* getUI2D();
    UIManagerWindow* getUIWindow();
    void playSE(SoundEffect se);
    bool isThinScreen() const { return mThinScreen; }
    bool isTutorialStage() const { return mStageID >= 1000 && mStageID <= 1010; }
    int getStageID() const { return mStageID; }

protected:
    void awake() override;

private:
    engine::Ref<UIManager2D> mUI2D;
    engine::Ref<UIManagerWindow> mUIWindow;
    engine::Ref<AudioManager> mAudio;
    bool mThinScreen = false;
};

}  // namespace tw
