#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/ui_how_help.h"

#include <string>

namespace tw {

class World;

// The window UI on "UIRootWindow", kept across scenes: the mini window with
// the stage or game score and the member-level screen. Each scene's hub
// binds itself with rebindWorld. A window stays open until a touch begins
// or the back key goes down after the frame it opened on.
class UIManagerWindow : public engine::Component {
public:
    // What closes a window (and ends a hint) in this frame.
    static bool isClosingInput();

    void rebindWorld(World* world);
    World* getWorld() const { return mWorld.get(); }

    // The mini window with the stage score, or the run's game score, of the
    // hub's progress store.
    void setStageScore();
    void setGameScore();
    bool isMiniActive() const { return mMiniActive; }

    void invokeMemberLevel(World* world);
    bool isMemberLevelActive() const { return mMemberLevelActive; }

    // The rescue offer: open from the call until 0.2 s after the answer.
    void invokeHowHelp(bool message);
    bool isHowHelpActive() const { return mHowHelpActive; }
    int getHowAnswerNum() const { return mHowAnswer; }
    // The rescue roulette in the same window: it spins until a tap, then
    // slows to its stop and closes.
    void invokeRoulette();
    bool isRouletteActive() const { return mRouletteActive; }
    int getRouletteResult() const { return mRouletteResult; }
    UIHowHelp& getHowHelp() { return mHowHelp; }

protected:
    // Serves the scene's hub until one binds itself.
    void awake() override;
    // Its sequences stop with the object: no caller may wait on a window
    // that can no longer close.
    void onDisable() override;

private:
    void openMini(const std::string& what, int score);
    engine::Sequence seq_Window(bool& open, std::string what);
    engine::Sequence seq_HowHelp();
    engine::Sequence seq_Roulette();

    engine::Ref<World> mWorld;
    bool mMiniActive = false;
    bool mMemberLevelActive = false;
    UIHowHelp mHowHelp;
    bool mHowHelpActive = false;
    int mHowAnswer = UIHowHelp::cDecline;
    bool mRouletteActive = false;
    int mRouletteResult = 0;
};

}  // namespace tw
