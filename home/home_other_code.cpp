/*
 * Handles a code typed in at the hub: routeOtherCode sorts it into nothing, a campaign code or a
 * friend code, and the last two are sent and waited for. mCodeEntryRunning lets one entry run at a
 * time. Success shows a message until a tap, while failure goes through failCodeEntry, which
 * writes into the input field instead.
 */
#include "home/home_stage.h"

#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "engine/ui/input_field.h"
#include "home/other_code_route.h"
#include "online/network/network_exchange.h"
#include "online/network/network_request.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <array>
#include <memory>
#include <string>

namespace tw {
namespace {

constexpr int cFieldPromptText = 15005;
constexpr int cNoOwnCodeFailText = 15010;
constexpr int cFailText = 15011;
constexpr int cInvitationDoneText = 15014;
constexpr int cCampaignDoneText = 15015;
constexpr int cMoondustText = 9;

// One entry at a time; the flag drops however the entry ends, unless the
// hub has gone first.
class EntryInProgress {
public:
    EntryInProgress(HomeStage& home, bool HomeStage::* flag) : mHome(&home), mFlag(flag) { home.*mFlag = true; }
    // A copy would drop the flag in its destructor while the first entry was still running.
    EntryInProgress(const EntryInProgress&) = delete;
    EntryInProgress& operator=(const EntryInProgress&) = delete;
    ~EntryInProgress() {
        if (HomeStage* home = mHome.get()) home->*mFlag = false;
    }

private:
    engine::Ref<HomeStage> mHome;
    // A pointer to member, so the flag is reached through the checked mHome and never by a bare
    // address into a hub that is gone.
    bool HomeStage::* mFlag;
};

}  // namespace

engine::Sequence HomeStage::seq_EnterOtherCode(std::string code) {
    // Tested before the guard below exists, so a refused entry leaves the running one's flag
    // alone.
    if (mCodeEntryRunning) {
        engine::Log::info("[HomeStage] code entry: ignored, another is running");
        co_return;
    }
    // failCodeEntry writes both failure texts into the field, so they can come back here as the
    // typed code. The routing gets them together with the prompt.
    const std::array<std::string, 3> gameTexts{UIMessages::get(cFieldPromptText), UIMessages::get(cNoOwnCodeFailText),
                                               UIMessages::get(cFailText)};
    const OtherCodeRoute route = routeOtherCode(code, gameTexts);
    if (route.kind == OtherCodeRoute::Kind::Nothing) {
        engine::Log::info("[HomeStage] code entry: nothing to send");
        co_return;
    }
    // Lives in the coroutine's frame, so the flag stays up through each wait below, up to the tap
    // that closes the message.
    const EntryInProgress running(*this, &HomeStage::mCodeEntryRunning);
    if (route.kind == OtherCodeRoute::Kind::Campaign) {
        co_await seq_RegistCampaignCode(route.code);
        co_return;
    }
    co_await seq_RegistFriendCode(getUserID(), route.code);
    // The friend sequence hands back no value; its outcome is read from the hub's members once it
    // has ended.
    if (!mFriendRegistSucceeded) {
        failCodeEntry("invitation", mFriendCodeIssued ? cFailText : cNoOwnCodeFailText);
        co_return;
    }
    playSound(SoundEffect::Charged);
    engine::Log::info("[HomeStage] code entry: invitation, registered");
    co_await seq_ShowHomeMessage(UIMessages::get(cInvitationDoneText), 2);
    co_await engine::wait::until([this] { return isTapped(); });
    hideHomeMessage();
}

// The grant is saved at once; an answer without a campaign number grants
// nothing, as a failure.
engine::Sequence HomeStage::seq_RegistCampaignCode(std::string campaignCode) {
    // Treated as a failed entry and not skipped, so the player still gets the sound and the text.
    if (!mNetworkRequest) {
        failCodeEntry("campaign", cFailText);
        co_return;
    }
    mNetworkRequest->init("/pipw/campaign/regist", false).addField("code", std::move(campaignCode));
    // This entry's own record, whatever the hub sends meanwhile.
    std::shared_ptr<const NetworkExchange> exchange = mNetworkRequest->execute();
    // Capturing by reference holds because exchange stays in this coroutine's frame during the
    // wait.
    co_await engine::wait::until([&exchange] { return exchange->isDone(); });
    // Stays empty both when the request fails and when the answer has no number, so one test
    // covers the two.
    std::optional<std::int32_t> campaign;
    if (exchange->isSucceed()) campaign = exchange->getBodyAsInt("campaign_id");
    if (!campaign) {
        if (exchange->isSucceed()) engine::Log::warning("[HomeStage] the campaign answer names no campaign");
        failCodeEntry("campaign", cFailText);
        co_return;
    }
    // The answer only names the campaign; the amount is looked up from that number here.
    const int amount = campaignMoondust(*campaign);
    if (mSequenceData) {
        mSequenceData->gainMoondust(amount);
        mSequenceData->SaveData();
    }
    playSound(SoundEffect::Cashing);
    engine::Log::info("[HomeStage] code entry: campaign, granted " + std::to_string(amount) + " moondust");
    co_await seq_ShowHomeMessage(UIMessages::get(cCampaignDoneText) + "\n" + UIMessages::get(cMoondustText) + ": " +
                                     std::to_string(amount),
                                 2);
    co_await engine::wait::until([this] { return isTapped(); });
    hideHomeMessage();
}

// The failure stands in the field in place of what was typed.
void HomeStage::failCodeEntry(const char* kind, int text) {
    if (mOtherCodeField) mOtherCodeField->setText(UIMessages::get(text));
    playSound(SoundEffect::Beep);
    // The first piece is made a std::string because two plain character pointers cannot be added.
    engine::Log::info(std::string("[HomeStage] code entry: ") + kind + ", failed");
}

}  // namespace tw
