#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace tw {

// Sets the engine's quality level from the scene data on its first frame.
class QualitySetter : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<QualitySetter>& r);

    int TempQuality = 0;  // a quality level index

protected:
    void start() override;
};

}  // namespace tw
