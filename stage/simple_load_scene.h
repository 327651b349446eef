#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <string>

namespace tw {

// A starter scene's one job: replace itself, and every other scene, by the
// scene it names.
class SimpleLoadScene : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<SimpleLoadScene>& r);

    std::string LoadSceneName = "Main";

protected:
    void start() override;
};

}  // namespace tw
