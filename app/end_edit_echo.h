#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/end_edit_receiver.h"
#include "engine/ui/text_label.h"

namespace app {

// A demo receiver for an input field's end-edit: "ShowText" puts the text on
// a label and logs it.
class EndEditEcho : public engine::Component, public engine::EndEditReceiver {
public:
    static void describe(engine::FieldRegistrar<EndEditEcho>& r);

    bool receiveEndEdit(std::string_view method, const std::string& text) override;

private:
    engine::Ref<engine::TextLabel> mLabel;
};

}  // namespace app
