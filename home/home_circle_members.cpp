#include "home/home_stage.h"

#include "engine/base/log.h"

namespace tw {

void HomeStage::createCircleMembers() { engine::Log::info("[HomeStage] circle members placed"); }

}  // namespace tw
