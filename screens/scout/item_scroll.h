#pragma once

namespace tw {

// The horizontal scroll of a tab's item list, in UI units: item i stands
// at i * cSpacing - scroll, so at either end the outer item stands
// cEdge from the centre. A tab too short to scroll pins at the left end.
struct ItemScroll {
    static constexpr float cSpacing = 96.0f;
    static constexpr float cEdge = 192.0f;

    static float lowest() { return cEdge; }
    static float highest(int count) { return float(count - 1) * cSpacing - cEdge; }
    static bool canScroll(int count) { return highest(count) >= lowest(); }

    static float clamp(float scroll, int count) {
        if (!canScroll(count) || scroll < lowest()) return lowest();
        return scroll > highest(count) ? highest(count) : scroll;
    }
    static bool showLeftArrow(float scroll, int count) { return canScroll(count) && scroll > lowest(); }
    static bool showRightArrow(float scroll, int count) { return canScroll(count) && scroll < highest(count); }
};

}  // namespace tw
