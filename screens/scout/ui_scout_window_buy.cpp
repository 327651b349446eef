/*
 * Carries a currency purchase from the check through payment and grant to the message the player
 * dismisses. seq_BuyWithCurrency refuses an entry that would give nothing, charges it through pay,
 * then branches on the category: characters, a single item or a shop flag. Character purchases are
 * saved before their reveal, the others in seq_CommonEnding. The sequences run over many frames,
 * so they hold world, home and input in Refs and test them again in their waits.
 */
#include "screens/scout/ui_scout_window.h"

#include "ball/rumblet.h"
#include "core/game_utility.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/scout/progress_snapshot.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <string>

namespace tw {
namespace {

// Message ids. The three shortfall texts are filled with the missing amount; the flag texts are
// chosen by flagMessage from the item's index.
constexpr int cNotEnoughStardust = 13081;
constexpr int cNotEnoughPumpkins = 13082;
constexpr int cNotEnoughMoondust = 13083;
constexpr int cTouchToGoOn = 13093;
constexpr int cFlagMessageSupporter = 13104;  // index 0 or 1
constexpr int cFlagMessagePark = 13102;       // index 2 to 5
constexpr int cFlagMessageOther = 13103;
constexpr float cRefusedWait = 0.1f;  // seconds, as for a locked item
constexpr float cCharaEndingWait = 0.2f;
// The shortest time an acknowledged message stays up before a press can close it.
constexpr float cMessageHold = 1.0f;

void playSE(World* world, SoundEffect se) {
    if (world) world->playSE(se);
}

// Index 1 gives 13104, index 5 gives 13102 and index 6 gives 13103.
int flagMessage(std::int32_t index) {
    if (index == 0 || index == 1) return cFlagMessageSupporter;
    if (index >= 2 && index <= 5) return cFlagMessagePark;
    return cFlagMessageOther;
}

}  // namespace

// A world without a ball, or a ball without input, reads as not pressed, so a wait on this goes on
// until a ball with input is there.
bool UIScoutWindow::isBallPressed(const World* world) {
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    const TouchInput* input = ball ? ball->getInput() : nullptr;
    return input && input->isPressed();
}

engine::Sequence UIScoutWindow::seq_Refuse(World* world, std::string reason) {
    playSE(world, SoundEffect::Beep);
    engine::Log::info("[UIScoutWindow] refused: " + reason);
    co_await engine::wait::seconds(cRefusedWait);
}

// The entry is taken by value because the sequence outlives the call that starts it. Without a
// world or its sequence data it ends at once, with nothing charged.
engine::Sequence UIScoutWindow::seq_BuyWithCurrency(PurchaseRewardData entry, World* worldPtr, HomeStage* homePtr,
                                                    TouchInput* inputPtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    const engine::Ref<TouchInput> input(inputPtr);
    if (!world || !world->getSequenceData()) co_return;
    // Must stay ahead of pay, as nothing below gives the price back. The later branches also lean
    // on it: the item index and the category are not checked again.
    if (std::string reason; !grantsSomething(entry, &reason)) {
        co_await seq_Refuse(world.get(), engine::format("item ({0}, {1}) would grant nothing: {2}", entry.category,
                                                        entry.index, reason));
        co_return;
    }
    hideGainCharacter();
    SequenceData& data = *world->getSequenceData();
    // Taken before payment, so the state handed to logGranted still holds the price; seq_GrantItem
    // takes its own after payment.
    const ProgressSnapshot before = ProgressSnapshot::take(data);
    if (!pay(entry, data, world.get())) {
        const bool moondust = entry.paymentKind == PaymentKind::Moondust;
        const bool pumpkins = entry.paymentKind == PaymentKind::Halloween;
        // A failed pay deducts nothing, so this is the full balance. The choice of balance has to
        // match the one in pay, or the shortfall shown would be wrong.
        const int held = moondust ? data.getMoondust() : pumpkins ? data.getEventItemDirect(0) : data.getMoney();
        const int message = moondust ? cNotEnoughMoondust : pumpkins ? cNotEnoughPumpkins : cNotEnoughStardust;
        co_await seq_NotEnough(world.get(), input.get(), message, held, entry.price);
        co_return;
    }
    playSE(world.get(), SoundEffect::Cashing);

    if (entry.category == 0 || entry.category == 1) {
        grantCharas(entry, world.get());
        // A third content code of 0 or more marks an entry that also gives the drinks; a negative
        // one is an empty slot.
        const bool drinks = entry.contents[2] >= 0;
        if (drinks) data.gainPowerAndSkillDrink();
        logGranted(before, data);
        // Saved before the reveal, which waits over many frames, so that leaving during it does
        // not cost the player the purchase.
        save(data);
        co_await seq_RevealGains(drinks ? ProductId::Pack_drinks : ProductId::Invalid, world.get(), home.get());
        co_await seq_CharaEnding(world.get());
        // Lets the frame of the closing press pass, so that the code resuming after this does not
        // take the same press as its own.
        co_await engine::wait::frame();
        co_return;
    }
    // Both branches share the ending below, which saves. For a flag, bit 5 sets the mask 32, and
    // bit -1 becomes bit 63.
    if (entry.category == 2) {
        co_await seq_GrantItem(entry, world.get(), home.get());
    } else {
        // Category 3, the only other one that grants. A negative bit is taken
        // as its low six bits, as the shift itself would.
        data.setShopFlag(std::uint64_t{1} << (static_cast<std::uint32_t>(entry.shopFlagBit) & 63u));
        logGranted(before, data);
        showMessage(flagMessage(entry.index));
        setItemSoldOut(entry.category, entry.index);
    }
    co_await seq_CommonEnding(world.get(), input.get());
}

// Checks and deducts in one step: false means the balance is untouched. A balance equal to the
// price is enough, so 50 held for a price of 50 leaves 0.
bool UIScoutWindow::pay(const PurchaseRewardData& entry, SequenceData& data, World* world) {
    const int price = entry.price;
    switch (entry.paymentKind) {
    case PaymentKind::Moondust:
        if (data.getMoondust() < price) return false;
        data.useMoondust(price);
        engine::Log::info(engine::format("[UIScoutWindow] paid {0} moondust, {1} left", price, data.getMoondust()));
        return true;
    case PaymentKind::Halloween:
        if (data.getEventItemDirect(0) < price) return false;
        data.useEventItem(0, price);
        hideEventItemAmount(world);
        engine::Log::info(engine::format("[UIScoutWindow] paid {0} pumpkins, {1} left", price, data.getEventItemDirect(0)));
        return true;
    default:
        // Christmas and unknown kinds show a stardust price, so they cost stardust.
        if (data.getMoney() < price) return false;
        data.useMoney(price);
        engine::Log::info(engine::format("[UIScoutWindow] paid {0} stardust, {1} left", price, data.getMoney()));
        return true;
    }
}

// Shows only what is missing: 30 held for a price of 100 reads 70. The caller must pass the
// balance of the same currency as the price.
engine::Sequence UIScoutWindow::seq_NotEnough(World* world, TouchInput* inputPtr, std::int32_t messageId,
                                              std::int32_t held, std::int32_t price) {
    const engine::Ref<TouchInput> input(inputPtr);
    playSE(world, SoundEffect::Beep);
    engine::Log::info(engine::format("[UIScoutWindow] shortfall: {0} more needed", price - held));
    showMessage(UIMessages::getTextWith(messageId, std::to_string(price - held)));
    // An empty input ends the wait too; otherwise the message would stay up with nothing left to
    // close it.
    co_await engine::wait::until([input] { return !input || input->isPressed(); });
    hideMessage();
}

// The caller has checked the world, its data and the index, which are used here untested. What is
// granted follows from the index, what is shown from the content codes, so a catalogue record must
// keep the two in agreement.
engine::Sequence UIScoutWindow::seq_GrantItem(PurchaseRewardData entry, World* worldPtr, HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    SequenceData& data = *world->getSequenceData();
    const ProgressSnapshot before = ProgressSnapshot::take(data);
    static constexpr DecorID cHats[] = {DecorID::Hat_Academy, DecorID::Hat_Helmet,   DecorID::Hat_Crown,
                                        DecorID::Hat_Silkhat, DecorID::Hat_Straw,    DecorID::AngelWing,
                                        DecorID::EvilWing,    DecorID::Hat_Sunvisor, DecorID::Hat_FlowerClown};
    switch (entry.index) {
    case 0: data.gainPowerDrink(); break;
    case 1: data.gainSkillDownDrink(); break;
    case 2: data.gainSkillDrink(); break;
    case 3:
        data.gainPowerAndSkillDrink();
        data.gainPowerAndSkillDrink();
        break;
    case 4: data.gainRetryBell(1); break;
    case 5: data.gainRetryBell(10); break;
    // Index 6 gives the first entry, Hat_Academy, and index 14 the ninth and last,
    // Hat_FlowerClown.
    default: data.gainDecoration(cHats[entry.index - 6]); break;  // 6..14, checked before payment
    }
    logGranted(before, data);
    // The codes carry an offset: 1003 is ItemID 3 and 1102 is DecorID 2. The second code is read
    // only after an item, and a negative one means there is none.
    const int first = entry.contents[0];
    if (isItemCode(first)) {
        co_await seq_ShowGainedItem(false, world.get(), home.get(), static_cast<ItemID>(first - 1000));
        if (entry.contents[1] >= 0) {
            co_await seq_ShowGainedItem(false, world.get(), home.get(), static_cast<ItemID>(entry.contents[1] - 1000));
        }
    } else if (isDecorCode(first)) {
        co_await seq_ShowGainedDecor(false, world.get(), home.get(), static_cast<DecorID>(first - 1100));
    }
    showGainedMessage(entry.nameId, 1);
}

// No home stage is passed because the patronage is not refreshed here.
engine::Sequence UIScoutWindow::seq_CharaEnding(World* worldPtr) {
    const engine::Ref<World> world(worldPtr);
    co_await engine::wait::seconds(cCharaEndingWait);
    co_await seq_Acknowledge(world.get(), nullptr, UIMessages::getMessage(cTouchToGoOn), false);
}

// Items and flags are saved here. The frame before the wait keeps a press that ended the reveal
// from closing the message as well, and the last frame does the same for whoever resumes next.
engine::Sequence UIScoutWindow::seq_CommonEnding(World* worldPtr, TouchInput* inputPtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<TouchInput> input(inputPtr);
    if (SequenceData* data = world ? world->getSequenceData() : nullptr) save(*data);
    co_await engine::wait::frame();
    co_await engine::wait::until([input] { return !input || input->isPressed(); });
    hideMessage();
    playSE(world.get(), SoundEffect::Click);
    co_await engine::wait::frame();
}

// Presses during the first second are not looked at, so a hasty touch cannot close the message
// unread; a new touch is needed after it. A lost world also ends the wait, and playSE accepts the
// null that follows.
engine::Sequence UIScoutWindow::seq_Acknowledge(World* worldPtr, HomeStage* homePtr, std::string text,
                                                bool refreshPatronage) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    showMessage(text);
    co_await engine::wait::seconds(cMessageHold);
    co_await engine::wait::until([world] { return !world || isBallPressed(world.get()); });
    playSE(world.get(), SoundEffect::Charged);
    if (refreshPatronage && home) home->adjustPatronage();
    hideMessage();
}

}  // namespace tw
