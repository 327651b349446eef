/*
 * Moves a UI rect's two corners by easing four numbers from one progress reading. Set-up must run
 * first, because it replaces negative field values with real sizes.
 */
#include "ui/tween_offset_min_max.h"

#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void TweenOffsetMinMax::onInit() {
    mRect = getComponent<engine::RectTransform>();
    if (!mRect) logMissingTarget("RectTransform");
    // The casts keep the fraction that integer division would drop. A 1000 by 500 screen gives
    // aspect 2, so a negative x becomes 2272 and a negative y 1136.
    const float aspect = float(engine::Input::screenWidth()) / float(engine::Input::screenHeight());
    for (engine::Vector2* v : {&FromA, &FromB, &ToA, &ToB}) {
        if (v->x < 0.0f) v->x = aspect * cLayoutHeight;
        if (v->y < 0.0f) v->y = cLayoutHeight;
    }
}

void TweenOffsetMinMax::applyTween() {
    if (!mRect) return;
    const float p = progress();
    const float ax = TweenFloat(TweenType, FromA.x, ToA.x, p);
    const float ay = TweenFloat(TweenType, FromA.y, ToA.y, p);
    const float bx = TweenFloat(TweenType, FromB.x, ToB.x, p);
    const float by = TweenFloat(TweenType, FromB.y, ToB.y, p);
    mRect->setOffsetMin({ax, ay});
    // B counts inward, so its sign is flipped: an inset of 20 is written as -20.
    mRect->setOffsetMax({-bx, -by});
}

void TweenOffsetMinMax::describe(engine::FieldRegistrar<TweenOffsetMinMax>& r) {
    describeTween(r);
    r.field("FromA", &TweenOffsetMinMax::FromA)
        .field("ToA", &TweenOffsetMinMax::ToA)
        .field("FromB", &TweenOffsetMinMax::FromB)
        .field("ToB", &TweenOffsetMinMax::ToB);
}

}  // namespace tw
