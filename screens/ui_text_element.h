#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "screens/ui_element.h"

#include <string_view>

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

// An element whose own object carries a label, beside the "SubText" label of
// the base. Its setText and setColor reach that own label; setText hides the
// base's, so a call through a UIElement reference still reaches "SubText",
// while setColor overrides, so it colours the label either way.
class UITextElement : public UIElement {
public:
    explicit UITextElement(engine::Transform& target);
    UITextElement(const engine::Transform& parent, std::string_view path);

    void setText(std::string_view text);
    void setColor(const engine::Color& color) override;

protected:
    UITextElement(Unbound, engine::Transform& target) : UIElement(Unbound{}, target) {}
    UITextElement(Unbound, const engine::Transform& parent, std::string_view path)
        : UIElement(Unbound{}, parent, path) {}

    void bindComponents() override;
    std::string_view className() const override { return "UITextElement"; }

    engine::Ref<engine::TextLabel> mLabel;
};

}  // namespace tw
