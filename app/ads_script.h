#pragma once

#include <optional>
#include <string_view>

namespace app {

// How the runner's ads client ends its videos (--ads).
enum class AdsMode { Finished, Skipped, Failed, Error, None };

std::optional<AdsMode> parseAdsMode(std::string_view mode);
// Scripts the ads client for a run.
void scriptAds(AdsMode mode);

}  // namespace app
