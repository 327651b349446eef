#pragma once

#include "engine/scene/component.h"

namespace tw {

// Kept so that layouts naming it still load; captures go through ShareImage.
class ScreenCapturer : public engine::Component {};

}  // namespace tw
