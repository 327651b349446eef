#pragma once

#include "engine/scene/component.h"

namespace tw {

// Beside the hub on "_World": releases the gimmicks that bound the ball.
class FieldObjManager : public engine::Component {
public:
    // Releases every gimmick that bound the ball since the last call and
    // forgets them. No gimmick binds the ball yet, so there is none to free.
    void releaseAllToy() {}
};

}  // namespace tw
