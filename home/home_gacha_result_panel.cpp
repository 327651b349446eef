#include "home/home_stage.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"

namespace tw {

// Least form until the shops build the panel: names what it would show.
void HomeStage::setGachaResultPanel(RumbletID chara, const CharaRecord&) {
    engine::Log::info("[HomeStage] result panel: " + RumbletManager::GetCharaName(chara));
}

}  // namespace tw
