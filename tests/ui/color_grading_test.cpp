/*
 * Runs the colour pulse on one of two renderers and reads its blend back from the tint after each
 * engine step. The pulse keeps a phase that grows by Speed per running frame, and the pattern
 * turns that phase into a blend between two colours. The second renderer shares the material,
 * which shows whether a tint leaks out of the pulse's own instance.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "ui/color_grading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;

// Two renderers sharing one material; the pulse goes on the first. With the
// default colours, black to white, the tint's red is the blend value.
class ColorGradingTest : public ::testing::Test {
protected:
    ColorGradingTest() {
        // Fluctuations draws random numbers, so a fixed seed keeps the runs alike.
        engine::Random::seed(7);
        tinted.setSharedMaterial(shared);
        bystander.setSharedMaterial(shared);
    }

    // The fields are set before any step is taken, in time for the pulse's start, when the pattern
    // is read for good.
    ColorGrading& addPulse(ColorGradingPattern pattern, float speed = 0.5f) {
        auto& pulse = tintedObject.addComponent<ColorGrading>();
        pulse.Pattern = pattern;
        pulse.Speed = speed;
        return pulse;
    }

    engine::Color tint() { return tinted.material()->getColor(engine::Material::cTintColor); }

    std::vector<float> blendsOverFrames(int frames) {
        std::vector<float> blends;
        for (int i = 0; i < frames; ++i) {
            engine.step();
            blends.push_back(tint().r);
        }
        return blends;
    }

    engine::Engine engine;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Glow");
    engine::SceneObject& tintedObject = engine.scenes().createObject("Tinted");
    engine::MeshRenderer& tinted = tintedObject.addComponent<engine::MeshRenderer>();
    engine::MeshRenderer& bystander = engine.scenes().createObject("Bystander").addComponent<engine::MeshRenderer>();
};

TEST_F(ColorGradingTest, LinearIsATriangleWaveSteppedOnceAFrame) {
    addPulse(ColorGradingPattern::Linear);
    // The phases are 0.5, 1, 1.5, 2, 2.5 and 3. The blend is 1 at even phases and 0 at odd ones,
    // with straight lines in between, so it falls first.
    EXPECT_THAT(blendsOverFrames(6), ElementsAre(0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f));
    EXPECT_EQ(tint().a, 1.0f);
    EXPECT_EQ(tint().g, tint().r);  // greys
}

TEST_F(ColorGradingTest, SinAndFluctuationsFollowTheirCurves) {
    addPulse(ColorGradingPattern::Sin);
    auto& wanderer = engine.scenes().createObject("Wander").addComponent<engine::MeshRenderer>();
    wanderer.sceneObject().addComponent<ColorGrading>().Pattern = ColorGradingPattern::Fluctuations;
    const auto wander = [&] { return wanderer.material()->getColor(engine::Material::cTintColor).r; };

    engine.step();
    EXPECT_NEAR(tint().r, 0.7397f, 1e-4f);  // (1 + sin 0.5) / 2
    EXPECT_EQ(wander(), 0.0f);  // from 0.5: 0.5 - 2 x 0.5²
    engine.step();
    // The first step ended on 0, so this one draws a new value; only its range can be stated, and
    // being above 0 shows that it left the end.
    EXPECT_GT(wander(), 0.0f);  // near an end it restarts at random
    EXPECT_LE(wander(), 1.0f);
}

TEST_F(ColorGradingTest, TintsItsOwnInstanceNeverTheSharedMaterial) {
    addPulse(ColorGradingPattern::Linear);
    engine.step();
    engine.step();
    // Two steps bring the blend to 0, so the tint is black, as far as it gets from the white
    // expected of the shared material.
    EXPECT_EQ(tint(), engine::Color::black());
    EXPECT_NE(tinted.material(), shared);
    EXPECT_EQ(shared->getColor(engine::Material::cTintColor), engine::Color::white());  // never set
    EXPECT_EQ(bystander.sharedMaterial(), shared);
}

TEST_F(ColorGradingTest, PatternIsFixedAtStartWhileSpeedAndColoursApplyAtTheNextStep) {
    ColorGrading& pulse = addPulse(ColorGradingPattern::Linear);
    engine.step();  // phase 0.5
    pulse.Pattern = ColorGradingPattern::Sin;
    pulse.Speed = 1.0f;
    pulse.ColorMax = {1.0f, 0.0f, 0.0f, 0.5f};
    engine.step();  // phase 1.5, still the triangle: blend 0.5
    // Halfway from opaque black to ColorMax, alpha is (1 + 0.5) / 2 = 0.75. The sine would have
    // given a blend of about 0.999 at phase 1.5, so 0.5 proves that the old pattern still runs.
    EXPECT_EQ(tint(), (engine::Color{0.5f, 0.0f, 0.0f, 0.75f}));
}

TEST_F(ColorGradingTest, HoldsWhileTheGameIsStoppedAndEndsWithItsObject) {
    addPulse(ColorGradingPattern::Linear);
    engine.step();
    engine.clock().setTimeScale(0.0f);
    EXPECT_THAT(blendsOverFrames(3), ElementsAre(0.5f, 0.5f, 0.5f));
    engine.clock().setTimeScale(1.0f);
    // The phase goes on from 0.5 to 1, which gives 0: the three stopped frames added nothing.
    engine.step();
    EXPECT_EQ(tint().r, 0.0f);

    tintedObject.setActive(false);
    tintedObject.setActive(true);  // not started again
    // A pulse still running would show 0.5 and then 1 here; the tint stays where switching off
    // left it.
    EXPECT_THAT(blendsOverFrames(2), ElementsAre(0.0f, 0.0f));
}

TEST_F(ColorGradingTest, WithoutARendererLogsAndDoesNothing) {
    engine::LogCapture log;
    engine.scenes().createObject("Bare").addComponent<ColorGrading>();
    engine.step();
    engine.step();
    EXPECT_TRUE(log.contains("[ColorGrading] on 'Bare': no renderer to tint"));
    // Still one entry after two steps, so the message is not repeated each frame.
    EXPECT_EQ(log.entries().size(), 1u);
}

}  // namespace
}  // namespace tw
