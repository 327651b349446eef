#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/hint_type.h"
#include "screens/ui_element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {
class SceneObject;
}

namespace tw {

class Rumblet;
class UIManagerWindow;
class World;

// The hint overlay on "UIRootHint", kept across scenes once the hub makes
// it. A hint run talks the kind's messages through the talk window in its
// hint presentation, may freeze the ball meanwhile, and records the kind as
// seen in the progress once its sequence has ended. Nothing cancels a hint.
class UIManagerHint : public engine::Component {
public:
    static constexpr int cHintMax = 10;

    void rebindWorld(World* world);
    World* getWorld() const { return mWorld.get(); }
    UIManagerWindow* getWindow() const { return mWindow.get(); }

    // A kind outside the table does nothing; a second hint while one runs is
    // refused with a warning, since the first one's end would clear the flag.
    void openHint(HintType kind);
    bool isInHint() const { return mIsInHint; }

    // The finger prompts of the hint pages; these hints show none.
    void hideKeepFinger() {}
    void keepFingerAway(engine::Vector2 position) { (void)position; }

protected:
    void awake() override;
    void start() override;
    // No caller may wait on a hint that can no longer end.
    void onDisable() override { mIsInHint = false; }

private:
    engine::Sequence runHint(engine::Sequence body, HintType kind);
    void beginHint(bool freezeBall, bool normalWindow);
    void endHint(bool freezeBall);

    // Steps the sequences share.
    void setHintActive(int index, bool active);
    engine::SceneObject* hintObject(int index) const;
    engine::Sequence talkAndWait(int messageId);
    engine::Sequence askAndWait(int questionId, std::span<const std::int32_t> answerIds);
    engine::Sequence panCamera(engine::Vector3 from, engine::Vector3 to, float seconds);
    void say(int messageId);
    void closeTalk();
    Rumblet* ball() const;
    // A new touch on the ball's input; false without a ball.
    bool tapped() const;
    void playSelect() const;

    // One sequence per kind (ui_manager_hint_sequences.cpp).
    engine::Sequence sequenceFor(HintType kind);
    engine::Sequence seq_Plain(HintType kind);
    engine::Sequence seq_Shot();
    engine::Sequence seq_Fruits();
    engine::Sequence seq_Home();
    engine::Sequence seq_HawkDefeat();
    engine::Sequence seq_ShouFirst();

    engine::Ref<World> mWorld;
    engine::Ref<UIManagerWindow> mWindow;
    std::array<engine::Ref<engine::SceneObject>, cHintMax> mHints;
    std::unique_ptr<UIElement> mMakeItFurther;
    bool mIsInHint = false;
};

}  // namespace tw
