#pragma once

#include "engine/base/ref.h"

namespace tw {

class HomeStage;
class TouchInput;

// What the party window's loop waits on after it has typed a message: a
// touch on the input it began with, or on the ball current at each check
// (a drink may have changed the ball meanwhile).
class PartySelectTouch {
public:
    PartySelectTouch(HomeStage& home, TouchInput* input);

    bool isInputPressed() const;
    bool isRumbletInputPressed() const;

private:
    engine::Ref<TouchInput> mInput;
    engine::Ref<HomeStage> mHome;
};

}  // namespace tw
