#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

// On its first frame, plays the controllers on its object when the event
// has come at least this far; a later rise waits for the scene's next load.
class EventProgressReceptor : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<EventProgressReceptor>& r);

    std::int32_t ProgressToDrive = 0;

protected:
    void start() override;
};

}  // namespace tw
