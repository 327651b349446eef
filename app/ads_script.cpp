/*
 * Turns the text of --ads into a mode and sets the ads client up to play that mode out. The
 * command line calls the parser just to check the value and keeps the text. Names match exactly,
 * case included, and an unknown or empty one gives nullopt.
 */
#include "app/ads_script.h"

#include "engine/platform/ads_client.h"

#include <array>
#include <utility>

namespace app {

std::optional<AdsMode> parseAdsMode(std::string_view mode) {
    static constexpr std::array<std::pair<std::string_view, AdsMode>, 5> cModes = {{
        {"finished", AdsMode::Finished},
        {"skipped", AdsMode::Skipped},
        {"failed", AdsMode::Failed},
        {"error", AdsMode::Error},
        {"none", AdsMode::None},
    }};
    for (const auto& [name, value] : cModes) {
        if (name == mode) return value;
    }
    return std::nullopt;
}

void scriptAds(AdsMode mode) {
    constexpr std::string_view cPlacement = "rewardedVideo";
    // The reset comes before every setting below, since a later one would undo them.
    engine::AdsClient::reset();
    // A video plays for a second, as a player would see one start and end.
    engine::AdsClient::setVideoFrames(60);
    switch (mode) {
    // Finished needs nothing beyond the reset and the video length.
    case AdsMode::Finished: break;
    case AdsMode::Skipped: engine::AdsClient::setShowResult(engine::AdShowResult::Skipped); break;
    case AdsMode::Failed: engine::AdsClient::setShowResult(engine::AdShowResult::Failed); break;
    case AdsMode::Error: engine::AdsClient::failNextShow("video could not play"); break;
    case AdsMode::None: engine::AdsClient::setPlacementAvailable(cPlacement, false); break;
    }
}

}  // namespace app
