#pragma once

#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "toys/toy_activator.h"

namespace tw {

// A candle: an activator that keeps its child "Effect" hidden and lets the
// ball that touches it fly on. Only a non-negative contact part, which no
// ball contact gives, is handed to the activator.
class ToyCandle : public ToyActivator {
public:
    static void describe(engine::FieldRegistrar<ToyCandle>& r);

protected:
    // In place of the activator's: the candle collects no controllers.
    void awake() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    void hideEffect();

    engine::Ref<engine::SceneObject> mEffectObject;
};

}  // namespace tw
