// The ball's side of its rider's skill: the hooks the rolling update, the
// contacts and the launch call.
#include "ball/rumblet.h"

#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "ui/ui_manager_2d.h"

namespace tw {
namespace {

constexpr int cSkillPanelTutorialStage = 1007;  // tutorial stages from here on show the panel

}  // namespace

bool Rumblet::isWaterSkill() const {
    if (!mHasData) return false;
    switch (mData.skill) {
        case SkillID::Waterwalk:
        case SkillID::Icewalk:
        case SkillID::WaterBomb:
        case SkillID::WaterCrash:
            return true;
        default:
            return false;
    }
}

// No skill takes a frame yet.
bool Rumblet::updateSkill(bool, bool) { return false; }

void Rumblet::endSkill() {
    if (mSkillState == SkillState::Active) mSkillState = SkillState::Done;
    if (mUI2D) mUI2D->hideSkillInGame();
}

void Rumblet::checkShowSkillInGame() {
    if (!mHasData || !mUI2D) return;
    if (mWorld && mWorld->isTutorialStage() && mWorld->getStageID() < cSkillPanelTutorialStage) return;
    const SkillType type = RumbletManager::GetSkillType(mData.skill);
    if (type == SkillType::Onetime || type == SkillType::Everytime) mUI2D->showSkillInGame(mData.skill, type);
}

}  // namespace tw
