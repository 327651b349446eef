/*
 * Drives position, scale and rotation tweens on a plain scene object and checks the transform they
 * leave behind. A shared maker gives the object a known start, attaches the tween and fills in its
 * ends and ease type; the tests then set a time, play and step one frame, or jump to the end with
 * done. The landing differs: the full position tween ends exactly on To, while the per-axis scale
 * ends where its curve does.
 */
#include "engine/base/quaternion_math.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "ui/tween_position.h"
#include "ui/tween_position_axis.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"
#include "ui/tween_scale_axis.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;

class TransformTweensTest : public ::testing::Test {
protected:
    template <class T>
    T& make(Vector3 from, Vector3 to, EaseType type = EaseType::Linear) {
        engine::SceneObject& object = engine.scenes().createObject("Moved");
        // Each vector holds three different values, so an axis the tween must leave alone can be
        // told from one it wrote.
        object.transform().setLocalPosition(Vector3(7.0f, 8.0f, 9.0f));
        object.transform().setLocalScale(Vector3(2.0f, 3.0f, 4.0f));
        auto& tween = object.addComponent<T>();
        tween.From = from;
        tween.To = to;
        tween.TweenType = type;
        return tween;
    }

    engine::Engine engine;
};

TEST_F(TransformTweensTest, PositionLandsExactlyOnToEvenWithASineCurve) {
    auto& tween = make<TweenPosition>(Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f), EaseType::SinCurve);
    tween.reset(false);
    EXPECT_EQ(tween.transform().localPosition(), Vector3(0.0f));
    tween.setTime(0.25f);
    tween.play(false);
    engine.step();
    EXPECT_NEAR(tween.transform().localPosition().x, 10.0f, 0.1f);  // one frame past the peak
    // The sine is back at 0 at the end, which would give From; landing on (10, 0, 0) takes more
    // than evaluating the curve.
    tween.done(false);
    EXPECT_EQ(tween.transform().localPosition(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweensTest, AxisMembersWriteOnlyTheirEnabledAxes) {
    auto& position = make<TweenPositionAxis>(Vector3(0.0f), Vector3(4.0f, 4.0f, 4.0f));
    position.YAxis = true;
    position.done(false);
    EXPECT_EQ(position.transform().localPosition(), Vector3(7.0f, 4.0f, 9.0f));
    position.YAxis = false;
    position.reset(false);  // all axes off: the current value comes back unchanged
    EXPECT_EQ(position.transform().localPosition(), Vector3(7.0f, 4.0f, 9.0f));

    auto& scale = make<TweenScaleAxis>(Vector3(1.0f), Vector3(5.0f), EaseType::SinCurve);
    scale.XAxis = true;
    scale.ZAxis = true;
    scale.setTime(0.25f);
    scale.pause();
    scale.play(false);
    engine.step();  // one frame past a quarter: close to the sine's peak
    // One frame is 1/60, and sin(2 pi x (0.25 + 1/60)) is about 0.9945, so x is about 1 + 4 x
    // 0.9945 = 4.978.
    EXPECT_NEAR(scale.transform().localScale().x, 5.0f, 0.05f);
    EXPECT_EQ(scale.transform().localScale().y, 3.0f);
    scale.done(false);  // no exact landing: the sine is back at From
    EXPECT_NEAR(scale.transform().localScale().z, 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, ScaleCutsTimeAtOneAndRotationUsesEulerDegrees) {
    auto& scale = make<TweenScale>(Vector3(1.0f), Vector3(3.0f));
    scale.Duration = 0.5f;
    scale.setTime(0.75f);  // p = 1.5, cut to 1
    scale.play(false);
    engine.step();
    EXPECT_EQ(scale.transform().localScale(), Vector3(3.0f));

    auto& rotation = make<TweenRotation>(Vector3(0.0f), Vector3(0.0f, 90.0f, 0.0f));
    rotation.setTime(0.5f);
    // done goes to the end whatever time was set: 90 degrees, not the 45 of half way.
    rotation.done(false);
    EXPECT_LT(engine::angleBetween(rotation.transform().localRotation(), engine::euler(0.0f, 90.0f, 0.0f)),
              1e-3f);
}

}  // namespace
}  // namespace tw
