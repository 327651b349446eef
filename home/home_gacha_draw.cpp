/*
 * Draws a random character, either for stardust or for a watched video. DrawRandom picks from the
 * character table by what the player owns, takes the price, adds the member and saves, then leaves
 * the show to seq_GachaOpen; DrawWithMovie plays the video and calls it as a free draw. Saving
 * comes before the animation, so a show cut short does not undo the draw.
 */
#include "home/home_stage.h"
#include "home/message_ids.h"

#include "ball/rumblet_manager.h"
#include "core/game_utility_text.h"
#include "core/sound_effect.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "engine/sequence/wait.h"
#include "home/buddy_shop_rules.h"
#include "online/ads/ads_manager.h"
#include "stage/sequence_data.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager_window.h"

namespace tw {
namespace {

constexpr float cLeverWait = 0.25f;  // seconds from the lever to the capsule
constexpr float cVideoWait = 0.3f;   // seconds from the video's end to its result
constexpr int cNothingToDraw1 = 11021;
constexpr int cNothingToDraw2 = 11022;
constexpr int cVideoNotWatched = 11018;
constexpr int cNothingDrawnBingo = 99;

}  // namespace

engine::Sequence HomeStage::DrawRandom(bool isFree) {
    const RumbletManager* charas = mWorld ? mWorld->getRumbletManager() : nullptr;
    if (!mSequenceData || !charas) {
        engine::Log::warning("[HomeStage] no save or character table: nothing to draw");
        co_return;
    }
    // Wrapped, not cast: the clock's seconds outgrow 32 bits in 2038.
    engine::Random::seed(engine::wrappingToInt(GameUtility::getNowSeconds()));
    // Picked before the talk window closes, because the nothing-left case still needs to talk, and
    // before any stardust is taken.
    const RumbletID chara = charas->drawRandomRumblet(*mSequenceData->mOwned);
    if (chara == RumbletID::Invalid) {
        engine::Log::info("[HomeStage] nothing left to draw");
        co_await seq_Talk(messageIds(cNothingToDraw1, cNothingToDraw2));
        mSequenceData->addBingoScore(BingoType::GotBuddy, cNothingDrawnBingo);
        co_return;
    }
    if (mUiWindow) mUiWindow->closeTalk();
    playSound(SoundEffect::Cashing);
    if (!isFree) mSequenceData->useMoney(BuddyShopRules::cDrawPrice);
    // Must be read before addNewMember, after which the character counts as owned.
    const bool isNew = !mSequenceData->isOwned(chara);
    CharaRecord* record = mSequenceData->addNewMember(chara);
    engine::Log::info(engine::format("[HomeStage] drew {0} ({1}), price {2}, stardust {3}", RumbletManager::GetCharaName(chara),
                                     isNew ? "new" : "owned", isFree ? 0 : BuddyShopRules::cDrawPrice,
                                     mSequenceData->getMoney()));
    saveLogged("draw");
    // The counter panel takes its hub place during the show and returns to the shop layout
    // afterwards.
    setDustsShopLayout(false);
    if (mLeverAnim) mLeverAnim->resetAndPlay(false);
    co_await engine::wait::seconds(cLeverWait);
    if (record) {
        // The show runs as a sequence of its own, and the shop is put back only when it has ended.
        engine::SequenceHandle opening = startSequence(seq_GachaOpen(chara, record, isNew, DecorID::Invalid), "seq_GachaOpen");
        co_await opening;
    } else {
        engine::Log::warning("[HomeStage] the drawn character has no record: no capsule");
    }
    // Done without a record too, so the lever and the camera are ready for another draw.
    if (mLeverAnim) mLeverAnim->reset(false, false);
    setDustsShopLayout(true);
    setCameraTarget(mBuddyCameraPos, mBuddyCameraRot);
}

engine::Sequence HomeStage::DrawWithMovie() {
    AdsManager* ads = mWorld ? mWorld->getAdsManager() : nullptr;
    if (ads) co_await ads->seq_Advertise();
    co_await engine::wait::seconds(cVideoWait);
    // Fetched again because the world or its manager may be gone after the waits.
    ads = mWorld ? mWorld->getAdsManager() : nullptr;
    if (ads && ads->isSucceed()) {
        engine::Log::info("[HomeStage] video watched: a free draw");
        co_await DrawRandom(true);
        // Set once DrawRandom returns, also when it found nothing left to draw.
        mMovieDrawDone = true;
        co_return;
    }
    engine::Log::info("[HomeStage] no video watched: no draw");
    co_await seq_Talk(cVideoNotWatched);
}

}  // namespace tw
