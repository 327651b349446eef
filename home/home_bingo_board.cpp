#include "home/home_stage.h"

#include "core/world.h"
#include "stage/sequence_data.h"

namespace tw {

int HomeStage::getBingoTier() const {
    const SequenceData* data = mWorld ? mWorld->getSequenceData() : nullptr;
    const std::int32_t level = data ? data->getBingoLevel() : 0;
    return level < 10 ? 1 : level < 20 ? 2 : 3;
}

// Least form until the members build the board: no goal is marked.
int HomeStage::refreshBingoBoard() { return 0; }

}  // namespace tw
