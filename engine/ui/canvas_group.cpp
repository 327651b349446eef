#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace engine {

void CanvasGroup::setAlpha(float alpha) { mAlpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
