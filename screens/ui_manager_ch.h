#pragma once

#include "engine/scene/component.h"

namespace tw {

// The character-space UI on "UIRootCH": aim arrows, the pull display, the
// blob shadow and the skill displays around the ball. The hub makes it and
// hands it out; its displays come with the ball's aiming.
class UIManagerCH : public engine::Component {};

}  // namespace tw
