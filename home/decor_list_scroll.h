#pragma once

namespace tw {

// The decoration list's horizontal scroll, in pixels: dragged while held,
// coasting at 0.9 a frame after, always within its two ends.
class DecorListScroll {
public:
    static constexpr float cPitch = 128.0f;  // pixels a column
    static constexpr int cButtons = 6;
    static constexpr int cColumns = 5;  // fully shown at once
    static constexpr float cCoast = 0.9f;

    // Opens at the column of the worn decoration's id less the slot's index,
    // which the first step brings into range.
    DecorListScroll(int count, int wornDecor, int slot);

    // One frame: the finger's drag (UI x units) while held, else the coast.
    void step(bool held, float dragX);

    float offset() const { return mScroll; }
    float speed() const { return mSpeed; }
    float maxOffset() const { return mMax; }
    // The list index shown on the first button.
    int firstShown() const;
    // The button's anchored x: one pitch apart, slid left by the offset.
    float buttonX(int button) const;

private:
    float mMax;
    float mScroll;
    float mSpeed = 0.0f;
};

}  // namespace tw
