#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

class World;

// The member level window under the window root: shown from invoke until the
// first touch that begins or the back key; its open flag is what callers wait on.
class UIMemberLevel : public engine::Component {
public:
    void invoke(World* world);
    bool isActive() const { return mIsActive; }

protected:
    // No caller may wait on a window that can no longer close.
    void onDisable() override { mIsActive = false; }

private:
    engine::Sequence seq_MemberLevel();

    engine::Ref<World> mWorld;
    bool mIsActive = false;
};

}  // namespace tw
