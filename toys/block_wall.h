#pragma once

#include "engine/scene/component.h"

namespace tw {

// A wall a blast breaks: its collider goes off. The flying pieces come with
// the toys' issue.
class BlockWall : public engine::Component {
public:
    void invoke();
    bool isBroken() const { return mBroken; }

private:
    bool mBroken = false;
};

}  // namespace tw
