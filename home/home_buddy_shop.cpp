#include "home/home_stage.h"

#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

// Until the shop itself comes: the visit lasts until the player taps or
// goes back.
engine::Sequence HomeStage::seq_BuddyShop(int scoutPreset) {
    engine::Log::info("[HomeStage] buddy shop open (preset " + std::to_string(scoutPreset) + ")");
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
}

}  // namespace tw
