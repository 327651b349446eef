#pragma once

#include "ball/rumblet_id.h"

namespace tw {

// The party window's collection grid: ten cards in two rows of five that
// wrap round a 700-unit band, showing pages of ten characters, page p
// holding ids 10p..10p+9. The scroll is in window units, 0 (page 0) to 7000.
class PartyGrid {
public:
    static constexpr int cCards = 10;
    static constexpr float cPageWidth = 700.0f;
    static constexpr float cColumnWidth = 111.0f;
    static constexpr float cScrollMax = 7000.0f;
    static constexpr float cOpeningScroll = 348.0f;  // the grid slides back to page 0 as the window opens
    static constexpr int cLastChara = 101;

    // The card's x in -350..350.
    static float cardX(int card, float scroll);
    // The id the card shows; above cLastChara it shows nothing.
    static int cardChara(int card, float scroll);

    struct Scroll {
        float position = cOpeningScroll;
        float velocity = 0.0f;
    };
    // One frame: a held finger drags the grid unless a member is being
    // dragged; let go it coasts, slowing by 0.9 a frame, and below a speed
    // of 5 eases onto the nearest page (halves to the even page).
    static Scroll step(Scroll scroll, bool fingerDrags, float fingerDeltaX, float frameTime);
};

}  // namespace tw
