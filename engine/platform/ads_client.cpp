/*
 * Simulates a rewarded-video ad service on one process-wide state. Requests are judged at once,
 * while their reports are posted to PlatformCallbacks with a frame delay. A placement goes from
 * available to ready when its load callback runs, leaves ready when it is shown, and is loaded
 * again after the video. The scripting setters feed the delays, the result and a one-time failure
 * into that path.
 */
#include "engine/platform/ads_client.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view cSource = "AdsClient";

struct AdsState {
    AdsListener* listener = nullptr;
    bool initialized = false;
    std::string gameId;
    // std::less<> lets contains and find take a string_view without building a string first.
    std::set<std::string, std::less<>> available{"rewardedVideo"};
    std::set<std::string, std::less<>> ready;
    AdShowResult showResult = AdShowResult::Finished;
    std::optional<std::string> nextShowError;
    int delayFrames = 0;
    int videoFrames = 0;
    std::vector<std::string> shown;
};

AdsState& state() {
    static AdsState s;
    return s;
}

// The delay is read when the report is posted, so a later setDelayFrames does not move it. The
// listener is read on delivery, and with none set the report is dropped.
void report(int extraFrames, std::function<void(AdsListener&)> deliver) {
    PlatformCallbacks::post(cSource, state().delayFrames + extraFrames, [deliver = std::move(deliver)] {
        if (AdsListener* listener = state().listener) deliver(*listener);
    });
}

void reportError(std::string message) {
    report(0, [message = std::move(message)](AdsListener& listener) { listener.onAdsError(message); });
}

// Ready from the moment the report arrives, so isReady and the report agree.
void loadPlacement(std::string placement, int extraFrames) {
    PlatformCallbacks::post(cSource, state().delayFrames + extraFrames, [placement = std::move(placement)] {
        AdsState& s = state();
        // Checked on arrival, not when posted: a placement withdrawn while its load was pending
        // does not become ready.
        if (!s.available.contains(placement)) return;
        s.ready.insert(placement);
        if (s.listener) s.listener->onAdsReady(placement);
    });
}

int nonNegative(int frames, std::string_view what) {
    if (frames >= 0) return frames;
    Log::warning("[AdsClient] negative " + std::string(what) + " " + std::to_string(frames) + "; using 0");
    return 0;
}

}  // namespace

void AdsClient::setListener(AdsListener* listener) { state().listener = listener; }

void AdsClient::initialize(std::string_view gameId) {
    AdsState& s = state();
    if (s.initialized) {
        Log::warning("[AdsClient] already initialized with game id " + s.gameId);
        return;
    }
    if (gameId.empty()) {
        Log::warning("[AdsClient] initialize without a game id refused");
        reportError("no game id");
        return;
    }
    s.initialized = true;
    s.gameId = gameId;
    for (const std::string& placement : s.available) loadPlacement(placement, 0);
}

bool AdsClient::isInitialized() { return state().initialized; }

bool AdsClient::isReady(std::string_view placement) { return state().ready.contains(placement); }

void AdsClient::show(std::string_view placement) {
    AdsState& s = state();
    s.shown.emplace_back(placement);
    // An owned copy, because the reports run after the caller's view may be gone.
    const std::string name(placement);
    if (!s.initialized) return reportError("show of " + name + " before initialize");
    // Tested before readiness, so a scripted failure leaves a ready placement ready for the next
    // show.
    if (s.nextShowError) {
        reportError(std::move(*s.nextShowError));
        // Moving the text out leaves the optional engaged; the reset is what makes the failure
        // strike once.
        s.nextShowError.reset();
        return;
    }
    auto ready = s.ready.find(placement);
    if (ready == s.ready.end()) return reportError("placement " + name + " is not ready");
    s.ready.erase(ready);

    // Fixed at the call, so a setShowResult made while the video runs applies to the next show.
    const AdShowResult result = s.showResult;
    report(0, [name](AdsListener& listener) { listener.onAdsStarted(name); });
    report(s.videoFrames, [name, result](AdsListener& listener) { listener.onAdsFinished(name, result); });
    // With a delay of 2 and a video length of 30, started is posted with 2 frames, finished and
    // this reload with 32.
    loadPlacement(name, s.videoFrames);
}

void AdsClient::setPlacementAvailable(std::string_view placement, bool available) {
    AdsState& s = state();
    if (!available) {
        s.available.erase(std::string(placement));
        s.ready.erase(std::string(placement));
        return;
    }
    // Only a newly added placement is loaded here, so enabling one twice gives no second ready
    // report. Before initialize it is just noted, and initialize loads it.
    const bool added = s.available.emplace(placement).second;
    if (added && s.initialized) loadPlacement(std::string(placement), 0);
}

void AdsClient::setShowResult(AdShowResult result) { state().showResult = result; }

void AdsClient::failNextShow(std::string message) { state().nextShowError = std::move(message); }

void AdsClient::setDelayFrames(int frames) { state().delayFrames = nonNegative(frames, "delay"); }

void AdsClient::setVideoFrames(int frames) { state().videoFrames = nonNegative(frames, "video length"); }

const std::string& AdsClient::gameId() { return state().gameId; }

const std::vector<std::string>& AdsClient::shownPlacements() { return state().shown; }

void AdsClient::reset() {
    // Queued callbacks look up state() when they run; left in place, an old load could mark a
    // placement ready in the fresh state.
    PlatformCallbacks::cancel(cSource);
    state() = AdsState{};
}

}  // namespace engine
