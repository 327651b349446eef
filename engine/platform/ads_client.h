#pragma once

#include "engine/platform/ads_listener.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Local stand-in for the rewarded-video ads client. Every report reaches
// the listener through PlatformCallbacks. After initialize, each available
// placement loads and reports ready; showing a ready one reports started,
// then finished with the scripted result, then (still available) ready
// again for the next ad. Placement "rewardedVideo" is available unless
// scripted otherwise.
class AdsClient {
public:
    // Not owned. Reports go to the listener set when they are delivered, so
    // a listener that goes away sets nullptr first.
    static void setListener(AdsListener* listener);
    static void initialize(std::string_view gameId);
    static bool isInitialized();
    static bool isReady(std::string_view placement);
    // Not initialized, not ready or a scripted failure: an error report.
    static void show(std::string_view placement);

    // Scripting, for tests and the runner.
    static void setPlacementAvailable(std::string_view placement, bool available);
    static void setShowResult(AdShowResult result);  // Finished unless set; kept until changed
    static void failNextShow(std::string message);
    static void setDelayFrames(int frames);  // before each report, beyond the earliest frame
    static void setVideoFrames(int frames);  // between started and finished

    static const std::string& gameId();
    static const std::vector<std::string>& shownPlacements();  // as asked, refused ones too
    static void reset();
};

}  // namespace engine
