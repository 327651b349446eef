#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

#include <cstdint>

namespace tw {

class UIScoutWindow;

// The shop demo's host, in place of the home hub's buddy shop: once the
// hub is home, it holds the ball and runs the scout window's main sequence
// once, in the mode the scene gives, with the balances it gives, and says
// when the shop has closed.
class ScoutDemo : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ScoutDemo>& r);

    std::int32_t mMode = -1;
    // What the player holds when the shop opens.
    std::int32_t mStardust = 0;
    std::int32_t mMoondust = 0;
    std::int32_t mPumpkins = 0;
    engine::Ref<UIScoutWindow> mWindow;

protected:
    void awake() override;
    void start() override;

private:
    engine::Sequence play();
};

}  // namespace tw
