#include "screens/ui_how_help.h"

#include "core/touch_input.h"
#include "engine/input/input.h"

namespace tw {

int UIHowHelp::readAnswer() {
    if (TouchInput::IsBackKey()) return cDecline;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch& touch = engine::Input::touch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        return touch.position.x < float(engine::Input::screenWidth()) * 0.5f ? cAccept : cDecline;
    }
    return cNoAnswer;
}

}  // namespace tw
