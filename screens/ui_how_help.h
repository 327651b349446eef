#pragma once

namespace tw {

// The rescue offer "HowHelp" and its roulette, at their least: the first
// button (a touch on the screen's left half) accepts, the second (the right
// half) or the back key declines; the wheel stops at the next tap on the
// sector set here, 0 unless a test sets another.
class UIHowHelp {
public:
    static constexpr int cAccept = 0;
    static constexpr int cDecline = 1;
    static constexpr int cNoAnswer = -1;

    // The answer this frame's input gives, cNoAnswer without one.
    static int readAnswer();

    void setRouletteStop(int sector) { mRouletteStop = sector; }
    int getRouletteStop() const { return mRouletteStop; }

private:
    int mRouletteStop = 0;
};

}  // namespace tw
