#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {

// Fades every graphic below it; groups nest by multiplying. Drawing only:
// it does not change what pointers hit.
class CanvasGroup : public Component {
public:
    static void describe(FieldRegistrar<CanvasGroup>& r);

    float alpha() const { return mAlpha; }
    void setAlpha(float alpha);  // clamped to 0..1

private:
    float mAlpha = 1.0f;
};

}  // namespace engine
