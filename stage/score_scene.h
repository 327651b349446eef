#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace tw {

class UIButtonEX;

// A score screen: the last stage's score, and a retry button that resets
// the running score and has the master scene's loader start over at stage 1.
class ScoreScene : public engine::Component {
protected:
    void start() override;
    void update() override;

private:
    engine::Ref<UIButtonEX> mRetryButton;
};

}  // namespace tw
