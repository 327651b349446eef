#include "screens/ui_member_level.h"

#include "core/world.h"
#include "engine/base/log.h"
#include "screens/dialog_parts.h"
#include "ui/ui_manager_window.h"

namespace tw {

void UIMemberLevel::invoke(World* world) {
    if (mIsActive) {
        engine::Log::warning("[UIMemberLevel] already open");
        return;
    }
    if (!DialogParts::show(*this)) return;
    mWorld = world;
    mIsActive = true;
    if (world) world->playSE(SoundEffect::Show);
    (void)startSequence(seq_MemberLevel(), "seq_MemberLevel");
}

engine::Sequence UIMemberLevel::seq_MemberLevel() {
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
    mIsActive = false;
    sceneObject().setActive(false);
}

}  // namespace tw
