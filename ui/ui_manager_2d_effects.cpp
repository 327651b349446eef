/*
 * Animates one fruit icon towards its slot and flashes the gauge's frame. Both sequences fix an
 * end time when they start and loop until it passes, giving control back between steps. The flight
 * reads the icon's position anew each frame, so it carries on from wherever the icon stands.
 */
#include "ui/ui_manager_2d.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"

#include <algorithm>
#include <string>

// The fruit flight into its slot and the power gauge's flash, both on game time.
namespace tw {
namespace {

constexpr float cFlightSeconds = 3.0f;
constexpr float cLandingDistanceSq = 200.0f;  // UI units squared, about 14.14 units
constexpr float cFlashSeconds = 0.6f;
constexpr float cFlashInterval = 0.032f;

}  // namespace

engine::Sequence UIManager2D::seq_FruitFly(UIControllerElement& icon, engine::Vector3 start, engine::Vector3 target) {
    // The index serves only the log lines; an icon that is not in mFruits would be logged as slot
    // 5.
    const auto slot = std::find_if(mFruits.begin(), mFruits.end(), [&](const auto& f) { return f.get() == &icon; });
    const std::string name = engine::format("[UIManager2D] fruit slot {0} ", int(slot - mFruits.begin()));
    icon.setPos(start.x, start.y);
    // Controller 1 plays on landing, so it is reset before controller 0 starts the flight.
    icon.reset(1);
    icon.resetAndPlay(0, false);
    engine::Log::info(name + "flying");
    bool arrived = false;
    const float endTime = engine::Time::time() + cFlightSeconds;
    while (engine::Time::time() < endTime) {
        const engine::Vector3 at = icon.getPos();
        const engine::Vector3 toTarget = target - at;
        // Fires once, when the icon comes within range; the easing goes on until the 3 seconds are
        // over.
        if (!arrived && toTarget.x * toTarget.x + toTarget.y * toTarget.y + toTarget.z * toTarget.z < cLandingDistanceSq) {
            icon.resetAndPlay(1, false);
            arrived = true;
            engine::Log::info(name + "landed");
        }
        // Eased per frame, so the icon closes in but is never snapped onto the slot.
        const float factor = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
        // Covers a share of the remaining way: with a frame of 0.02 seconds the factor is 0.2, so
        // 100 units become 80. The clamp keeps a long frame from overshooting.
        const engine::Vector3 next = at + toTarget * factor;
        icon.setPos(next.x, next.y);
        co_await engine::wait::frame();
    }
}

engine::Sequence UIManager2D::seq_BlinkGauge() {
    bool on = false;
    const float endTime = engine::Time::time() + cFlashSeconds;
    engine::Log::info("[UIManager2D] gauge flash");
    while (engine::Time::time() < endTime) {
        on = !on;
        mGaugeFrame->setSprite(on ? cGaugeFrameMax : cGaugeFrameNrm);
        co_await engine::wait::seconds(cFlashInterval);
    }
    // The loop can end on either sprite, so the normal frame is put back explicitly.
    mGaugeFrame->setSprite(cGaugeFrameNrm);
    engine::Log::info("[UIManager2D] gauge flash over");
}

}  // namespace tw
