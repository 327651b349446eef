#pragma once

#include "screens/controller_table.h"
#include "screens/ui_text_element.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Transform;
}

namespace tw {

// One text panel of the prologue: its label, and the UI controllers on its
// own object by ControllerID (0 brings a page in, 1 takes it away).
class PrologueTextElement : public UITextElement {
public:
    explicit PrologueTextElement(engine::Transform& target);
    PrologueTextElement(const engine::Transform& parent, std::string_view path);

    // From the start of that direction.
    void playController(std::int32_t id, bool reverse);

protected:
    void bindComponents() override;
    std::string_view className() const override { return "PrologueTextElement"; }

private:
    ControllerTable mControllers;
};

}  // namespace tw
