#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "screens/ui_element.h"
#include "ui/align.h"
#include "ui/number_style.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tw {

class UIResourceManager;

// A number of up to seven digits drawn with digit images, the children
// "NumD0" (ones) to "NumD6", aligned on mBaseXPos.
class UIMultiNumber7 : public engine::Component {
public:
    static constexpr int cMaxDigits = 7;

    static void describe(engine::FieldRegistrar<UIMultiNumber7>& r);

    float mBaseXPos = 0.0f;  // anchored x of the row's alignment point
    Align mAlign = Align::Left;

    void setup(UIResourceManager& resource, NumberStyle style, float spacing);
    // Eight digits or more show their seven lowest; a negative number shows 0.
    void setNumber(std::int32_t n);
    void setColor(const engine::Color& color);
    int getDigit() const { return digitCount; }

protected:
    void awake() override;
    void start() override { onStart(); }
    void update() override { onUpdate(); }
    virtual void onStart() {}
    virtual void onUpdate() {}

private:
    engine::Ref<UIResourceManager> numberResource;
    NumberStyle numberStyle = NumberStyle::Big;
    float digitSpacing = 0.0f;
    int digitCount = 0;
    bool isSetUp = false;
    std::array<std::unique_ptr<UIElement>, cMaxDigits> digits;
};

}  // namespace tw
