#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class TextLabel;

// A text the player types. Headless there is no keyboard: the input script's
// `text` line submits the field at its object path, which sets the text and
// raises end-edit with it, to the code listeners and then to the receiver
// bound in scene data (an EndEditReceiver component on mEndEditTarget, called
// with mEndEditMethod). The field draws nothing itself: mTextLabel, when
// bound, shows its text.
class InputField : public Component {
public:
    using EndEditListener = std::function<void(const std::string& text)>;

    static void describe(FieldRegistrar<InputField>& r);

    const std::string& text() const { return mText; }
    // Sets the text without raising end-edit.
    void setText(std::string text);
    void setTextLabel(TextLabel* label);
    void addEndEditListener(EndEditListener listener) { mEndEditListeners.push_back(std::move(listener)); }
    // What scene data binds: the receiver's object and the method it is called with.
    void setEndEditTarget(SceneObject* target, std::string method) {
        mEndEditTarget = target;
        mEndEditMethod = std::move(method);
    }

    // The player finished editing with this text.
    void submit(const std::string& text);

protected:
    void start() override { showText(); }

private:
    void showText();

    std::string mText;
    Ref<TextLabel> mTextLabel;
    Ref<SceneObject> mEndEditTarget;
    std::string mEndEditMethod;
    std::vector<EndEditListener> mEndEditListeners;
};

}  // namespace engine
