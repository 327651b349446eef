#pragma once

#include "engine/base/keyed_curve.h"
#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ease_type.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Transform;
}

namespace tw {

// Base of every small animation component. Owns the clock, which runs from
// 0 to Duration (or back) on unscaled frame time, once or looping, and the
// shared curve evaluation; a subclass only says what the value is applied to,
// in applyTween. Controllers select tweens by TaskID.
class UITween : public engine::Component {
public:
    // The base's settable fields, for each subclass's describe().
    template <class C>
    static void describeTween(engine::FieldRegistrar<C>& r) {
        r.field("TaskID", static_cast<std::int32_t C::*>(&UITween::TaskID))
            .field("TweenType", static_cast<EaseType C::*>(&UITween::TweenType))
            .field("TweenCurve", static_cast<engine::KeyedCurve C::*>(&UITween::TweenCurve))
            .field("Duration", static_cast<float C::*>(&UITween::Duration))
            .field("PlayOnAwake", static_cast<bool C::*>(&UITween::PlayOnAwake))
            .field("PlayOnEnable", static_cast<bool C::*>(&UITween::PlayOnEnable))
            .field("IsLoop", static_cast<bool C::*>(&UITween::IsLoop));
    }

    std::int32_t TaskID = 0;
    EaseType TweenType = EaseType::Linear;
    engine::KeyedCurve TweenCurve = engine::KeyedCurve::easeInOut();
    float Duration = 1.0f;  // seconds of unscaled time
    bool PlayOnAwake = false;
    bool PlayOnEnable = false;
    bool IsLoop = false;

    virtual void pause();
    // A forward play continues from the current time; a reverse one always
    // starts from Duration.
    virtual void play(bool reverse);
    void playReverse() { play(true); }
    void reset(bool reverse);
    void resetReversed() { reset(true); }
    void resetAndPlay();
    // Jumps to the end of a run in that direction and applies it.
    void done(bool reverse);

    float getTime() const { return mTime; }
    // Applies nothing; callers keep the time within 0..Duration.
    void setTime(float time) { mTime = time; }
    bool isAvailable() const { return mIsPlaying; }
    bool isReverse() const { return mIsReverse; }

    float TweenFloat(EaseType type, float from, float to, float t) const;
    engine::Vector3 TweenVector3(EaseType type, const engine::Vector3& from, const engine::Vector3& to,
                                 float t) const;

protected:
    // What a subclass supplies: set-up at creation, the start and end states
    // (both apply the current time unless replaced), and the write itself.
    virtual void onReset();
    virtual void onDone();
    virtual void onInit() {}
    virtual void applyTween() {}

    void awake() override;
    void onEnable() override;
    void update() override;

    // mTime / Duration; 1 when Duration is not positive, so such a tween
    // shows its end value rather than dividing by zero.
    float progress() const;
    // For onInit when the component a tween writes is not on its object: one
    // line; the tween then skips its writes.
    void logMissingTarget(std::string_view target) const;

    engine::Transform* mTransform = nullptr;
    bool mIsPlaying = false;
    bool mIsReverse = false;
    float mTime = 0.0f;

private:
    void advance(float dt);
};

}  // namespace tw
