#include "home/decor_list_scroll.h"

#include <algorithm>
#include <cmath>

namespace tw {

DecorListScroll::DecorListScroll(int count, int wornDecor, int slot)
    : mMax(static_cast<float>(std::max(0, count - cColumns)) * cPitch),
      mScroll(static_cast<float>(wornDecor - slot) * cPitch) {}

void DecorListScroll::step(bool held, float dragX) {
    // The unclamped speed is kept, so a coast pressed against an end dies out there.
    mSpeed = held ? -dragX : mSpeed * cCoast;
    mScroll = std::clamp(mScroll + mSpeed, 0.0f, mMax);
}

int DecorListScroll::firstShown() const { return static_cast<int>(std::floor(mScroll / cPitch)); }

float DecorListScroll::buttonX(int button) const {
    return static_cast<float>(button - 2) * cPitch + std::fmod(-mScroll, cPitch);
}

}  // namespace tw
