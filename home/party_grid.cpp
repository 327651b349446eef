/*
 * Works out from one scroll value where each card stands and whom it shows, and advances that
 * scroll by a frame.
 */
#include "home/party_grid.h"

#include "engine/base/rounding.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

float columnX(int card, float scroll) { return float(card % 5 - 2) * PartyGrid::cColumnWidth - scroll; }

}  // namespace

float PartyGrid::cardX(int card, float scroll) {
    // The added 7350 keeps fmod's input positive even at full scroll. Card 0 at scroll 0: -222
    // becomes 7128, then 128, then -222.
    return std::fmod(columnX(card, scroll) + 7350.0f, cPageWidth) - 350.0f;
}

int PartyGrid::cardChara(int card, float scroll) {
    // The id moves on a page as the card wraps: card 0 at scroll 350 gives -572 / -700, rounded to
    // 1, so id 10.
    return card + 10 * engine::roundHalfEvenToInt(columnX(card, scroll) / -cPageWidth);
}

PartyGrid::Scroll PartyGrid::step(Scroll scroll, bool fingerDrags, float fingerDeltaX, float frameTime) {
    if (fingerDrags) {
        scroll.velocity = -fingerDeltaX;
    } else if (std::abs(scroll.velocity) < 5.0f) {
        scroll.velocity = 0.0f;
        const float page = cPageWidth * engine::roundHalfEven(scroll.position / cPageWidth);
        // The cap stops a long frame from overshooting the page.
        const float t = std::min(1.0f, 2.0f * frameTime);
        scroll.position += (page - scroll.position) * t;
    } else {
        scroll.velocity *= 0.9f;
    }
    scroll.position = std::clamp(scroll.position + scroll.velocity, 0.0f, cScrollMax);
    return scroll;
}

}  // namespace tw
