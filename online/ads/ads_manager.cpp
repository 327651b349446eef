/*
 * Runs one rewarded video at a time, with the ads client's reports steering the waiting coroutine
 * through mState, mResult and mShowFinished.
 */
#include "online/ads/ads_manager.h"

#include "engine/platform/ads_client.h"
#include "engine/storage/build_settings.h"

namespace tw {

void AdsManager::awake() {
    mState = AdsState::Initialized;
    // The listener is set before initialize, so reports made during initialization already arrive
    // here.
    engine::AdsClient::setListener(this);
    engine::AdsClient::initialize(engine::BuildSettings::current().adsGameId);
}

void AdsManager::onDestroy() { engine::AdsClient::setListener(nullptr); }

engine::Sequence AdsManager::seq_Advertise() {
    if (mState != AdsState::Ready) {
        // A ready report during the wait does not shorten it.
        co_await engine::wait::seconds(cReadyWait);
        if (mState != AdsState::Ready) {
            // An earlier video must not pay for this run.
            mState = AdsState::Failed;
            mResult = AdOutcome::Failed;
            co_return;
        }
    }
    // State and result are reset before show, so a report arriving from within that call is not
    // overwritten and an earlier result does not linger.
    mState = AdsState::Showing;
    mResult = AdOutcome::Failed;
    mShowFinished = false;
    engine::AdsClient::show(cPlacement);
    // An error report also ends the wait, as it moves the state off Showing; the result then stays
    // Failed.
    co_await engine::wait::whilst([this] { return isShowing() && !mShowFinished; });
}

void AdsManager::onAdsReady(std::string_view) { mState = AdsState::Ready; }

void AdsManager::onAdsError(std::string_view) { mState = AdsState::Failed; }

void AdsManager::onAdsStarted(std::string_view) { mState = AdsState::Showing; }

void AdsManager::onAdsFinished(std::string_view, AdOutcome outcome) {
    mResult = outcome;
    mShowFinished = true;
}

}  // namespace tw
