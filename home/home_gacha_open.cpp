#include "home/home_stage.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"

#include <string>

namespace tw {

engine::Sequence HomeStage::seq_GachaOpen(RumbletID chara, CharaRecord*, bool isNew, DecorID decor) {
    std::string shown = RumbletManager::GetCharaName(chara) + (isNew ? " (new)" : " (owned)");
    if (decor != DecorID::Invalid) shown += " wearing " + RumbletManager::GetItemName(decor);
    engine::Log::info("[HomeStage] capsule opens: " + shown);
    co_await engine::wait::until([this] { return isTapped(); });
    engine::Log::info("[HomeStage] capsule closed");
}

}  // namespace tw
