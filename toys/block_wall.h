#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace tw {

class TobichiliKun;

// A wall of loose pieces that a blast breaks: the pieces fly off and its
// collider goes off, so the ball passes; reset rebuilds it.
class BlockWall : public engine::Component {
public:
    void invoke();
    void reset();
    bool isBroken() const { return mBroken; }

protected:
    void awake() override;

private:
    std::vector<engine::Ref<TobichiliKun>> mTobichiliKuns;
    engine::Ref<engine::Collider> mCollider;
    bool mBroken = false;
};

}  // namespace tw
