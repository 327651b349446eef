#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar.h"

#include <string>

namespace engine {

class Template;

// Makes copies of a template under a parent at a steady interval of scaled
// time, up to a count, naming them "<template> <n>".
class Spawner : public Component {
public:
    static void describe(FieldRegistrar<Spawner>& r) {
        r.field("mTemplate", &Spawner::mTemplate)
            .field("mParent", &Spawner::mParent)
            .field("mInterval", &Spawner::mInterval)
            .field("mCount", &Spawner::mCount);
    }

    const Template* mTemplate = nullptr;
    Ref<SceneObject> mParent;  // empty: copies become roots of the active scene
    float mInterval = 1.0f;    // seconds
    int mCount = 1;

protected:
    void start() override;

private:
    Sequence seq_Spawn();
};

}  // namespace engine
