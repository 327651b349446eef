#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace tw {

// Keeps its object turning about a local axis (a windmill, a sign).
class SelfRotater : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<SelfRotater>& r);

    float cRotateSpeed = 1.0f;                // 1 is 50 degrees a second
    engine::Vector3 cAxis{0.0f, 1.0f, 0.0f};  // local
    bool cIsRandomStart = false;              // start at a random whole angle about local y

protected:
    void onEnable() override;
    void update() override;

private:
    bool mStarted = false;
};

}  // namespace tw
