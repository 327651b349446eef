/*
 * Joins the save data and the clock to the FruitTreeState rules, and picks the tree template for
 * each fruit.
 */
#include "home/home_stage.h"

#include "core/game_utility_text.h"
#include "home/fruit_tree_state.h"
#include "stage/sequence_data.h"

namespace tw {

// Growth is worked out from the planting time at each call, so no stored stage has to be kept up
// to date.
int HomeStage::getTreeGrowth(double plantTime) const {
    return FruitTreeState::growthStage(plantTime, GameUtility::getNowSeconds());
}

bool HomeStage::isBingoComplete() const { return mSequenceData && FruitTreeState::isBingoComplete(*mSequenceData); }

// Trees are only ever planted with these six.
const engine::Template* HomeStage::fruitModel(FruitKind kind) const {
    switch (kind) {
        case FruitKind::Apple: return mPfTreeApple;
        case FruitKind::Banana: return mPfTreeBanana;
        case FruitKind::Pear: return mPfTreePear;
        case FruitKind::Berry: return mPfTreeBerry;
        case FruitKind::Cherry: return mPfTreeCherry;
        case FruitKind::Star: return mPfTreeStar;
        default: return nullptr;
    }
}

}  // namespace tw
