#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

// Fills the label on its object with a message of the player's language, once.
class UIAutoMessage : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIAutoMessage>& r);

    std::int32_t MessageID = 0;

protected:
    void start() override;
};

}  // namespace tw
