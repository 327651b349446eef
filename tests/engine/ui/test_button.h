#pragma once

#include "engine/base/time.h"
#include "engine/ui/button_base.h"

#include <string>
#include <vector>

namespace engine::testing {

// A button on the engine's base that writes "Name:down@F", "Name:up@F" and
// "Name:click@F" (F the frame) into a shared journal, and keeps a `touched`
// flag for one frame from the click, cleared in its own lateUpdate.
class TestButton : public ButtonBase {
public:
    std::vector<std::string>* journal = nullptr;
    bool touched = false;

protected:
    void pointerDown(const PointerEvent& event) override {
        ButtonBase::pointerDown(event);
        note("down");
    }
    void pointerUp(const PointerEvent& event) override {
        ButtonBase::pointerUp(event);
        note("up");
    }
    void pointerClick(const PointerEvent& event) override {
        touched = true;
        note("click");
        ButtonBase::pointerClick(event);
    }
    void onEnable() override {
        ButtonBase::onEnable();
        touched = false;
    }
    void lateUpdate() override { touched = false; }

private:
    void note(const char* what) {
        if (journal) journal->push_back(sceneObject().name() + ":" + what + "@" + std::to_string(Time::frameCount()));
    }
};

}  // namespace engine::testing
