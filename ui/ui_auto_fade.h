#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

namespace tw {

// Keeps its image opaque for a while, fades it out on game time, then
// destroys its object.
class UIAutoFade : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIAutoFade>& r);

    float fadeBeginSec = 2.0f;   // seconds after start
    float fadeFinishSec = 4.0f;  // seconds after start; destroyed in the first frame past it

protected:
    void start() override;

private:
    engine::Sequence autoFade();

    float elapsed = 0.0f;
};

}  // namespace tw
