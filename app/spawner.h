#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <string>

namespace engine {
class Template;
}  // namespace engine

namespace app {

// Makes copies of a template under a parent at a steady interval of scaled
// time, up to a count, naming them "<template> <n>".
class Spawner : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<Spawner>& r);

    const engine::Template* mTemplate = nullptr;
    engine::Ref<engine::SceneObject> mParent;  // empty: copies become roots of the active scene
    float mInterval = 1.0f;    // seconds
    int mCount = 1;

protected:
    void start() override;

private:
    engine::Sequence seq_Spawn();
};

}  // namespace app
