#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

class TextTypeWriter;
class UIManagerWindow;

// The window demo's host, in place of the home hub's fruit shop: a greeting
// in the talk window, the sample scenario 901 twice with its slots bound to the window
// manager; meanwhile a label types two texts, the second cut short.
class WindowDemo : public engine::Component {
protected:
    void awake() override;
    void start() override;
    // The scenario player outlives the demo: its slots must not call into it.
    void onDestroy() override;

private:
    engine::Sequence play();
    engine::Sequence runScenario(int growth);
    engine::Sequence type();
    void bindScenario();

    engine::Ref<UIManagerWindow> mWindow;
    engine::Ref<TextTypeWriter> mWriter;
};

}  // namespace tw
