#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

// One number on a home-hub object, which the ball reads when it touches it:
// 1..3 open a shop, 4..7 offer to leave for a stage.
class ObjParam : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ObjParam>& r);

    std::int32_t Param = 0;
};

}  // namespace tw
