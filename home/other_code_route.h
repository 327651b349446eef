#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// Where a code typed into the other-code field goes.
struct OtherCodeRoute {
    enum class Kind { Nothing, Campaign, Invitation };
    Kind kind = Kind::Nothing;
    std::string code;  // what is sent
};

// Trims the white space around the entry first. An empty entry, or one of
// the texts the game writes into the field itself, sends nothing. An entry
// holding the campaign marker anywhere is a campaign code less its first
// five characters (the server judges what is left); any other, an invitation.
OtherCodeRoute routeOtherCode(std::string_view entered, std::span<const std::string> gameTexts);

// Moondust a campaign grants; none for an id the list lacks.
int campaignMoondust(std::int32_t campaignId);

inline constexpr std::string_view cCampaignMarker = "GFTC_";

}  // namespace tw
