#include "home/home_stage.h"

#include "engine/sequence/wait.h"
#include "stage/sequence_data.h"


namespace tw {

// Until the shop's events come, every mode does what an unknown one does:
// the trees and the talk's flags are read again and the save is written.
engine::Sequence HomeStage::seq_FruitsShop(int) {
    adjustFruitTrees();
    if (mSequenceData) mSequenceData->SaveData();
    co_await engine::wait::frame();
}

}  // namespace tw
