#include "home/home_stage.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"

#include <string>

namespace tw {

engine::Sequence HomeStage::seq_GainItemFromBox(bool halloweenBox, ItemID item, DecorID decor, RumbletID chara) {
    // One thing is shown: a decoration before a character before an item.
    const std::string shown = decor != DecorID::Invalid   ? RumbletManager::GetItemName(decor)
                              : chara != RumbletID::Invalid ? RumbletManager::GetCharaName(chara)
                                                            : RumbletManager::GetItemName(item);
    const char* box = halloweenBox ? "TreasureBox_HW" : "TreasureBox";
    engine::Log::info(std::string("[HomeStage] ") + box + " opens: " + shown);
    co_await engine::wait::until([this] { return isTapped(); });
    engine::Log::info(std::string("[HomeStage] ") + box + " closed");
}

}  // namespace tw
