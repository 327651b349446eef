#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "screens/ui_element.h"

#include <array>
#include <memory>

namespace engine {
class Template;
}

namespace tw {

class AudioManager;
class SequenceData;
class UIButtonEX;

// The title screen on the canvas of the scene "Title": the logo in the
// player's language, then the tap-to-start sign, a language list and a
// configuration window whose cloud and cache entries report on a notice
// panel. Its state is which buttons are shown.
class UIManagerTitle : public engine::Component {
public:
    static constexpr int cLanguageNum = 5;
    static constexpr int cConfigNum = 6;
    static constexpr float cIntroSeconds = 2.0f;
    static constexpr float cSignInSeconds = 8.0f;  // game time

    static void describe(engine::FieldRegistrar<UIManagerTitle>& r);

    const engine::Template* pfAudio = nullptr;

    void setLogoVisible(bool visible);
    void showNotice(int messageId);
    void hideNotice();
    void selectLanguage(int index);
    void closeConfig();

protected:
    void awake() override;
    void start() override;

private:
    engine::Sequence titleLoop();
    // False once the start button has been taken: the loop ends.
    bool readButtons();
    void readConfig();
    void openWindow(bool languages);
    engine::Sequence startGame();
    engine::Sequence openSavedGames();
    engine::Sequence restoreCloudSave();
    engine::Sequence clearDownloadCache();
    // Ends signed in or at the deadline, whichever is first.
    engine::Sequence waitForSignIn();
    engine::Sequence dismissNotice(SoundEffect sound);

    void playSE(SoundEffect sound) const;
    void setButtonsActive(bool languages, bool config);

    engine::Ref<SequenceData> mSequenceData;
    engine::Ref<AudioManager> mAudio;
    std::unique_ptr<UIElement> mTitleLogo;
    std::unique_ptr<UIElement> mTitleLogoEN;
    engine::Ref<UIButtonEX> mStartButton;
    engine::Ref<UIButtonEX> mLanguageButton;
    std::array<engine::Ref<UIButtonEX>, cLanguageNum> mLanguageButtons;
    engine::Ref<UIButtonEX> mConfigButton;
    std::array<engine::Ref<UIButtonEX>, cConfigNum> mConfigButtons;
    engine::Ref<UIButtonEX> mCancelButton;
    std::unique_ptr<UIElement> mTap2Start;
    std::unique_ptr<UIElement> mNotice;
};

}  // namespace tw
