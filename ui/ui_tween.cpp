/*
 * Runs a tween's clock and leaves the visible write to the subclass through applyTween. Each frame
 * update advances mTime and then applies it, while reset and done place the time at one end and go
 * through onReset or onDone. play only sets the clock going, so its first write comes with the
 * next update.
 */
#include "ui/ui_tween.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "ui/tween_ease.h"

#include <cmath>
#include <string>

namespace tw {

void UITween::pause() { mIsPlaying = false; }

void UITween::onReset() { applyTween(); }

void UITween::play(bool reverse) {
    mIsPlaying = true;
    mIsReverse = reverse;
    // A forward play leaves mTime alone, so on a tween that has already run to Duration it stops
    // again at the next update; resetAndPlay is the way to run it anew.
    if (reverse) mTime = Duration;
}

void UITween::onDone() { applyTween(); }

void UITween::reset(bool reverse) {
    mTime = reverse ? Duration : 0.0f;
    mIsPlaying = false;
    mIsReverse = reverse;
    onReset();
}

void UITween::resetAndPlay() {
    mTime = 0.0f;
    mIsPlaying = false;
    mIsReverse = false;
    onReset();
    play(false);
}

void UITween::done(bool reverse) {
    mTime = reverse ? 0.0f : Duration;
    mIsPlaying = false;
    mIsReverse = reverse;
    onDone();
}

float UITween::TweenFloat(EaseType type, float from, float to, float t) const {
    return tweenFloat(type, from, to, t, TweenCurve);
}

engine::Vector3 UITween::TweenVector3(EaseType type, const engine::Vector3& from, const engine::Vector3& to,
                                      float t) const {
    return tweenVector3(type, from, to, t, TweenCurve);
}

void UITween::awake() {
    mTransform = &transform();
    onInit();
    // Comes after onInit, so a subclass has finished its set-up before the clock starts.
    if (PlayOnAwake) play(false);
}

void UITween::onEnable() {
    if (PlayOnEnable) resetAndPlay();
}

void UITween::update() {
    if (!mIsPlaying) return;
    advance(engine::Time::unscaledDeltaTime());
    // Applied even when advance has just cleared mIsPlaying, or the end value would never be
    // written.
    applyTween();
}

float UITween::progress() const { return Duration > 0.0f ? mTime / Duration : 1.0f; }

void UITween::logMissingTarget(std::string_view target) const {
    engine::Log::error("[" + className() + "] on '" + sceneObject().name() + "': no " + std::string(target) +
                       "; skipping its writes");
}

// A reverse run stops on reaching 0, a forward one only past Duration. A loop
// wraps by one Duration; a frame longer than Duration is folded back with a
// remainder so the time stays bounded.
void UITween::advance(float dt) {
    if (Duration <= 0.0f) {
        mTime = 0.0f;
        if (!IsLoop) mIsPlaying = false;
        return;
    }
    if (mIsReverse) {
        mTime -= dt;
        if (mTime > 0.0f) return;
        if (!IsLoop) {
            mTime = 0.0f;
            mIsPlaying = false;
            return;
        }
        mTime += Duration;
        // With Duration 1, time 0.2 and a frame of 2.5, mTime is -2.3, then -1.3 after one wrap;
        // the remainder -0.3 plus 1 gives 0.7.
        if (mTime < 0.0f) mTime = std::fmod(mTime, Duration) + Duration;
        return;
    }
    mTime += dt;
    if (mTime <= Duration) return;
    if (!IsLoop) {
        mTime = Duration;
        mIsPlaying = false;
        return;
    }
    mTime -= Duration;
    if (mTime > Duration) mTime = std::fmod(mTime, Duration);
}

}  // namespace tw
