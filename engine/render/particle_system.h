#pragma once

#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/render/ranged_float.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {

// A particle effect without particles: it keeps when and where it last
// started, which is what the game and its tests can observe. It plays from
// the beginning each time its object is switched on (when playOnAwake) and
// stops, cleared, when switched off.
class ParticleSystem : public Component {
public:
    struct DurationBounds {
        static constexpr float cMin = 0.0f;
        static constexpr float cMax = cNoUpperBound;
    };
    using Duration = RangedFloat<DurationBounds>;

    static void describe(FieldRegistrar<ParticleSystem>& r);

    struct Start {
        float time = 0.0f;  // scaled game seconds
        Vector3 position{0.0f};
        Quaternion rotation = identityRotation();
    };

    // From the beginning, unless already playing.
    void play();
    void stop();
    // A system that does not loop ends `duration` seconds of game time after
    // its start.
    bool isPlaying() const;

    int startCount() const { return mStartCount; }
    // The latest start; meaningless before the first (startCount() == 0).
    const Start& lastStart() const { return mLastStart; }

    bool playOnAwake() const { return mPlayOnAwake; }
    bool loop() const { return mLoop; }
    float duration() const { return mDuration; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool mPlayOnAwake = true;
    bool mLoop = true;
    Duration mDuration{5.0f};
    bool mPlaying = false;
    int mStartCount = 0;
    Start mLastStart;
};

}  // namespace engine
