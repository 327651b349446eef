#include "home/home_stage.h"

#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "ui/ui_manager_window.h"

namespace tw {

// Until the party window comes: the visit lasts until the player taps or
// goes back, and never to the practice course.
engine::Sequence HomeStage::seq_BuddyCircle() {
    mCircleToPractice = false;
    engine::Log::info("[HomeStage] buddy circle open");
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
}

}  // namespace tw
