/*
 * Fills the gacha result panel from one character and its record: the name goes to a label whose
 * child is sized to fit it, and angle, power and skill go to the parameter panel. A missing widget
 * only drops its own part.
 */
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "screens/chara_status_panel.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_element.h"
#include "ui/ui_manager_2d.h"

namespace tw {

void HomeStage::setGachaResultPanel(RumbletID chara, const CharaRecord& record) {
    const std::string name = RumbletManager::GetCharaName(chara);
    engine::Log::info("[HomeStage] result panel: " + name);
    if (mGachaResultName) {
        mGachaResultName->setText(name);
        if (mGachaResultName->mChild) {
            // Measured after setText, so the width follows the new name.
            mGachaResultName->mChild->setWidth(UICharaSelect::GetNameWidth(mGachaResultName->getTextWidth()));
        }
    }
    if (!mGachaResultParams) return;
    if (const UIManager2D* ui = ui2D()) mGachaResultParams->setAngleClass(record.angle, ui->getAngleSprites());
    mGachaResultParams->setPowerLevel(record.power);
    mGachaResultParams->setSkill(record.skill, record.skillLevel);
}

}  // namespace tw
