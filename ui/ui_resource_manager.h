#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/sprite.h"
#include "ui/number_style.h"

#include <vector>

namespace tw {

// The digit sprites, ten per style: entry digit + 10 * style.
class UIResourceManager : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIResourceManager>& r);

    std::vector<engine::Sprite> mNumber = std::vector<engine::Sprite>(20);

    // No sprite (an empty one) for a digit outside 0..9 or an unknown style.
    const engine::Sprite& getNumber(int digit, NumberStyle style) const;
};

}  // namespace tw
