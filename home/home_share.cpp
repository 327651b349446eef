#include "home/home_stage.h"

#include "engine/base/log.h"

namespace tw {

// Least form until the members share through the platform.
engine::Sequence HomeStage::seq_Share(std::string text, bool withImage) {
    engine::Log::info("[HomeStage] share" + std::string(withImage ? " with image: " : ": ") + text);
    co_return;
}

}  // namespace tw
