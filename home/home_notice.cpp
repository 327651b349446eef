#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/world.h"
#include "engine/base/log.h"

namespace tw {

// Until the news board comes, the notice opens and closes at once; the
// ball is held for its frame as the board would hold it.
engine::Sequence HomeStage::seq_ShowNotice(bool keepFreeze) {
    engine::Log::info("[HomeStage] news notice opened and closed");
    engine::Ref<Rumblet> ball = mWorld ? mWorld->getRumblet() : nullptr;
    if (keepFreeze || !ball) co_return;
    ball->setFreeze(true);
    co_await engine::wait::frame();
    if (ball) ball->setFreeze(false);
}

}  // namespace tw
