#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {
class TextLabel;
}

namespace tw {

// Draws what the input field on its object holds, typed or set by the game,
// on a label: the field itself keeps text but draws nothing.
class UIInputFieldText : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIInputFieldText>& r);

protected:
    void lateUpdate() override;

private:
    engine::Ref<engine::TextLabel> mLabel;
};

}  // namespace tw
