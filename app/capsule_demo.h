#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

#include <memory>

namespace engine {
class Material;
}

namespace tw {
class Rumbball;
}

namespace app {

// Stands in for the home hub's draw in the capsule demo: a tap puts the
// capsule back, gives it the next look (gold, red, plain), lets it roll, and
// once it has landed opens it on the drawn character.
class CapsuleDemo : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<CapsuleDemo>& r);

    engine::Ref<tw::Rumbball> mCapsule;
    tw::RumbletID mChara = tw::RumbletID::Pip;
    tw::DecorID mDecor = tw::DecorID::Invalid;
    std::shared_ptr<engine::Material> mGold;
    std::shared_ptr<engine::Material> mGoldLight;
    std::shared_ptr<engine::Material> mRed;
    std::shared_ptr<engine::Material> mPlain;

protected:
    void update() override;

private:
    engine::Sequence seq_Draw();

    bool mDrawing = false;
    int mDraws = 0;
};

}  // namespace app
