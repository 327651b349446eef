#pragma once

#include "ball/toy_state.h"
#include "core/sound_effect.h"
#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "toys/toy_observer.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace tw {

class AudioManager;
class Rumblet;

// The base of every stage gimmick. A shot ball offers itself with
// startBind; the toy takes it (and moves it itself) or lets it fly on, and
// either way stays bound, refusing the ball, until the field object manager
// releases it when the ball comes to rest.
class ToyBase : public engine::Component {
public:
    static void setObserver(ToyObserver* observer);

    // None when the toy is bound already or does not take the ball, else
    // the state in which it holds the ball.
    ToyState startBind(Rumblet& ball, int contactPart, int reserved);
    virtual void release();

    bool isBound() const { return mIsBound; }

protected:
    // The toy's answer to a new bind; mRumblet and mAudio are set.
    virtual ToyState onBind(int contactPart, int reserved);

    // Silent when the ball had no sound player or it has gone.
    void playToySE(SoundEffect se);
    // Carries the ball in a straight line, spinning it about world x at
    // spinSpeed degrees a second; duration in seconds of game time.
    engine::Sequence seq_MoveRumblet(engine::Vector3 from, engine::Vector3 to, float duration, float spinSpeed);
    // Carries the ball onto this toy, raised by its radius along world up,
    // in 0.2 s spinning 200 degrees a second.
    engine::Sequence seq_SeatRumblet();
    // Shoots the ball off (velocity in rotation's axes) and frees it one
    // frame later.
    engine::Sequence seq_LaunchRumblet(engine::Vector3 velocity, engine::Quaternion rotation, float spin);
    void notify(ToyAct act) const;
    // The child at path below `under`; null, with one warning naming this
    // toy and the part, when `under` is null or has no such child.
    engine::Transform* findPart(const engine::Transform* under, std::string_view path) const;
    // An info line "[ToyClass] name text" for the run's trace.
    void report(std::string_view text) const;

    static constexpr float cSeatTime = 0.2f;    // seconds
    static constexpr float cSeatSpin = 200.0f;  // degrees a second

    engine::Ref<AudioManager> mAudio;
    engine::Ref<Rumblet> mRumblet;
    bool mIsBound = false;
};

}  // namespace tw
