#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/prologue_text_element.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class SceneObject;
}

namespace tw {

class AudioManager;
class TextTypeWriter;
class UIButtonEX;
class UIController;

// The story a new game tells before its first stage, on the root of the
// scene "Prologue": seven pages typed in turn on two panels, an illustration
// from the second page on, a next button gated by a timer, then the stage
// manager takes over with the first tutorial stage.
class Prologue : public engine::Component {
public:
    static constexpr int cPageCount = 7;
    static constexpr int cFirstMessage = 40000;  // page n is this + n
    static constexpr float cPageChangeSec = 0.5f;
    static constexpr float cAcceptSec = 1.0f;  // from the page's start; the first page waits a second more
    static constexpr float cTapHintSec = 3.0f;
    static constexpr int cFirstStage = 1001;

    int getPage() const { return mPage; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Sequence showNextPage();
    engine::Sequence finishPrologue();
    void playSE(SoundEffect se);

    std::array<std::unique_ptr<PrologueTextElement>, 2> mTexts;
    std::array<engine::Ref<TextTypeWriter>, 2> mWriters;
    engine::Ref<UIController> mIllust;
    engine::Ref<engine::SceneObject> mTap;
    engine::Ref<engine::SceneObject> mWindow;
    engine::Ref<UIButtonEX> mNextButton;
    engine::Ref<AudioManager> mAudio;
    std::int32_t mTextIndex = 0;
    std::int32_t mPage = 0;
    float mTimer = 0.0f;  // seconds since the page began typing; gates the button and the hint
};

}  // namespace tw
