#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/hint_type.h"

namespace tw {

class UIManagerWindow;
class World;

// The hint overlay on "UIRootHint", kept across scenes once the hub makes
// it. A hint shows until it is dismissed like a window; then it is marked
// seen in the progress and saved.
class UIManagerHint : public engine::Component {
public:
    void rebindWorld(World* world);
    World* getWorld() const { return mWorld.get(); }
    UIManagerWindow* getWindow() const { return mWindow.get(); }

    // A kind outside the table does nothing; a second hint while one shows
    // is refused with a warning.
    void openHint(HintType kind);
    bool isInHint() const { return mInHint; }

    // The finger prompts of the hint pages; these hints show none.
    void hideKeepFinger() {}
    void keepFingerAway(engine::Vector2 position) { (void)position; }

protected:
    // Finds the scene's hub and the window UI.
    void awake() override;
    // No caller may wait on a hint that can no longer end.
    void onDisable() override { mInHint = false; }

private:
    engine::Sequence seq_Hint(HintType kind);

    engine::Ref<World> mWorld;
    engine::Ref<UIManagerWindow> mWindow;
    bool mInHint = false;
    HintType mShown = HintType::Tutorial_Shot;
};

}  // namespace tw
