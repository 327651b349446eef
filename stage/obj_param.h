#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

// One number a home-hub object carries for the ball to read.
class ObjParam : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ObjParam>& r);

    std::int32_t Param = 0;
};

}  // namespace tw
