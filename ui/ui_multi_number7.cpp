/*
 * Shows a number by giving each decimal digit its own image and hiding the images left over. The
 * elements are built in awake, and both setNumber and setColor dereference them, so awake must
 * have run first. setup only stores the sprite source, style and spacing; nothing on screen
 * changes until the next setNumber.
 */
#include "ui/ui_multi_number7.h"

#include "core/game_utility_text.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "ui/ui_resource_manager.h"

namespace tw {

void UIMultiNumber7::awake() {
    for (int i = 0; i < cMaxDigits; ++i) {
        digits[std::size_t(i)] = std::make_unique<UIElement>(transform(), engine::format("NumD{0}", i));
    }
}

void UIMultiNumber7::setup(UIResourceManager& resource, NumberStyle style, float spacing) {
    numberResource = &resource;
    numberStyle = style;
    digitSpacing = spacing;
    digitCount = 0;
    isSetUp = true;
}

void UIMultiNumber7::setNumber(std::int32_t n) {
    const UIResourceManager* resource = numberResource.get();
    if (!isSetUp || !resource) {
        engine::Log::error("[UIMultiNumber7] '" + sceneObject().name() + "': setNumber before setup does nothing");
        return;
    }
    if (n < 0) {
        engine::Log::error(engine::format("[UIMultiNumber7] '{0}' cannot show {1}; it shows 0", sceneObject().name(), n));
        n = 0;
    }
    digitCount = GameUtility::digitCount(n);
    // Digits are placed from the ones leftwards, so x starts at the right end of the row. With
    // three digits, a spacing of 20 and a base of 0, Center starts at 20 and ends at -20, Left
    // runs from 40 to 0, and otherwise the ones digit sits on the base.
    float x = mBaseXPos;  // of the ones digit
    if (mAlign == Align::Center) x += digitSpacing * float(digitCount - 1) * 0.5f;
    if (mAlign == Align::Left) x += digitSpacing * float(digitCount - 1);
    int place = 1;
    for (int i = 0; i < cMaxDigits; ++i) {
        UIElement& digit = *digits[std::size_t(i)];
        if (i < digitCount) {
            digit.setSprite(resource->getNumber(n / place % 10, numberStyle));
            digit.setPos(x, 0.0f);
            digit.setActive(true);
            x -= digitSpacing;
            if (i + 1 < cMaxDigits) place *= 10;
        } else {
            digit.setActive(false);
        }
    }
}

void UIMultiNumber7::setColor(const engine::Color& color) {
    for (const auto& digit : digits) digit->setColor(color);
}

void UIMultiNumber7::describe(engine::FieldRegistrar<UIMultiNumber7>& r) {
    r.field("mBaseXPos", &UIMultiNumber7::mBaseXPos).field("mAlign", &UIMultiNumber7::mAlign);
}

}  // namespace tw
