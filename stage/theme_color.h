#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "stage/stage_theme.h"
#include "stage/theme_tone.h"

namespace tw {

// Paints its object in the colours of the scene's stage theme: a renderer's
// own material, or a camera's background. The material keeps its alpha, so
// a translucent surface stays so. A scene without a World keeps its colours.
class ThemeColor : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ThemeColor>& r);

    // The colour of the tone in the theme.
    static engine::Color toneColor(StageTheme theme, ThemeTone tone);

    ThemeTone mTone = ThemeTone::Ground;

protected:
    void start() override;
};

}  // namespace tw
