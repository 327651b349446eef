#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"

#include <string>

namespace tw {

// Spot i shows party slot i + 1: the leader never stands in the circle.
void HomeStage::createCircleMembers() {
    for (engine::Ref<engine::SceneObject>& shown : mCircleMemberObjects) {
        if (shown) sceneObject().manager().destroy(*shown);
        shown = nullptr;
    }
    RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr;
    int placed = 0;
    for (std::size_t i = 0; i < mCircleSpots.size(); ++i) {
        const RumbletID id = mSequenceData ? mSequenceData->getMemberID(int(i) + 1) : RumbletID::Invalid;
        if (id == RumbletID::Invalid || !rumblets || !mCircleSpots[i]) continue;
        engine::SceneObject* copy = rumblets->createPureRumblet(id, mCircleSpots[i]->transform());
        if (!copy) continue;
        // Raised so that every ball size rests on the spot as a small one does.
        const float lift = CharaRecord::getRadius(RumbletManager::GetData(id).size) - 0.5f;
        copy->transform().setPosition(copy->transform().position() + engine::Vector3(0.0f, lift, 0.0f));
        mCircleMemberObjects[i] = copy;
        ++placed;
    }
    engine::Log::info("[HomeStage] circle members placed: " + std::to_string(placed));
}

}  // namespace tw
