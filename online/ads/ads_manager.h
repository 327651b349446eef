#pragma once

#include "online/ads/ads_state.h"

#include "engine/platform/ads_listener.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <string_view>

namespace tw {

using AdOutcome = engine::AdShowResult;

// The rewarded video, on "_AdsManager", kept across scenes: the hub makes
// it and hands it out. It is the ads client's listener while it lives.
// One seq_Advertise runs at a time; isSucceed tells whether the video of
// the last run was watched to its end.
class AdsManager : public engine::Component, public engine::AdsListener {
public:
    static constexpr std::string_view cPlacement = "rewardedVideo";
    static constexpr float cReadyWait = 2.0f;  // seconds of game time

    void awake() override;
    void onDestroy() override;

    bool isReady() const { return mState == AdsState::Ready; }
    bool isSucceed() const { return mResult == AdOutcome::Finished; }
    bool isShowing() const { return mState == AdsState::Showing; }

    engine::Sequence seq_Advertise();

    void onAdsReady(std::string_view placement) override;
    void onAdsError(std::string_view message) override;
    void onAdsStarted(std::string_view placement) override;
    void onAdsFinished(std::string_view placement, AdOutcome outcome) override;

private:
    AdsState mState = AdsState::Invalid;
    AdOutcome mResult = AdOutcome::Failed;
    // The client need not report ready again after a video; its finished
    // report ends the wait as well.
    bool mShowFinished = false;
};

}  // namespace tw
