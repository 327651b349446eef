/*
 * Sorts a typed code by its text alone and looks up what a campaign grants; nothing is sent from
 * here.
 */
#include "home/other_code_route.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tw {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The result is a view into the caller's text, so it must not outlive it; an entry of blanks alone
// comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

OtherCodeRoute routeOtherCode(std::string_view entered, std::span<const std::string> gameTexts) {
    const std::string_view code = trimmed(entered);
    if (code.empty() || std::find(gameTexts.begin(), gameTexts.end(), code) != gameTexts.end()) return {};
    if (code.find(cCampaignMarker) != std::string_view::npos) {
        // The cut is at the front wherever the marker stands: GFTC_AB leaves AB, while XGFTC_AB
        // leaves _AB.
        return {OtherCodeRoute::Kind::Campaign, std::string(code.substr(std::min(code.size(), cCampaignMarker.size())))};
    }
    return {OtherCodeRoute::Kind::Invitation, std::string(code)};
}

int campaignMoondust(std::int32_t campaignId) {
    static constexpr std::array<int, 6> cRewards{5, 10, 15, 20, 50, 100};
    // Valid ids are 0 to 5.
    if (campaignId < 0 || campaignId >= static_cast<std::int32_t>(cRewards.size())) return 0;
    return cRewards[static_cast<std::size_t>(campaignId)];
}

}  // namespace tw
