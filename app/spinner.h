#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace app {

// Turns its object about a local axis at a steady rate of scaled time.
class Spinner : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<Spinner>& r);

    engine::Vector3 mAxis{0.0f, 1.0f, 0.0f};
    float mDegreesPerSecond = 90.0f;

protected:
    void update() override;
};

}  // namespace app
