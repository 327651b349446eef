/*
 * Answers the party window's touch checks through two references, each reporting no press when its
 * object is absent.
 */
#include "home/party_select_touch.h"

#include "core/touch_input.h"
#include "home/home_stage.h"

namespace tw {

PartySelectTouch::PartySelectTouch(HomeStage& home, TouchInput* input) : mInput(input), mHome(&home) {}

bool PartySelectTouch::isInputPressed() const {
    const TouchInput* input = mInput.get();
    return input && input->isPressed();
}

bool PartySelectTouch::isRumbletInputPressed() const {
    // Asking the hub each time avoids holding on to one ball.
    const HomeStage* home = mHome.get();
    return home && home->isTapped();
}

}  // namespace tw
