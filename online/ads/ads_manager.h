#pragma once

#include "engine/scene/component.h"

namespace tw {

// The advertising manager on "_AdsManager", kept across scenes. The hub
// makes it and hands it out; the rewarded videos come with the ads client.
class AdsManager : public engine::Component {};

}  // namespace tw
