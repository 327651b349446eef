/*
 * Builds the audio and effect managers from the templates under the real asset root and checks
 * that what they hold can be played. The fixture's constructor points the engine's library at that
 * root, which has to happen before a test asks for a manager by name. Results are read on the
 * engine's side, from the audio kit's recorder and from a particle system's start count.
 */
#include "core/audio_manager.h"
#include "core/core_module.h"
#include "core/effect_manager.h"
#include "core/game_utility.h"
#include "engine/audio/audio_module.h"
#include "engine/loop/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The managers' templates, made the way the hub finds or creates them.
class CoreAssetsTest : public ::testing::Test {
protected:
    CoreAssetsTest() { engine.library().setRoot(engine::AssetPaths::root()); }

    template <class T>
    T* findOrCreate(const char* name) {
        const engine::Template* source = engine.library().getTemplate(name);
        // A name the library cannot supply gives null, which stops the test at its ASSERT_NE.
        return source ? GameUtility::findOrCreate<T>(engine.scenes(), name, *source, true) : nullptr;
    }

    engine::Engine engine;
    engine::AudioModule& audio = engine.get<engine::AudioModule>();
    engine::RenderModule& render = engine.get<engine::RenderModule>();
    CoreModule& core = engine.add<CoreModule>();
};

TEST_F(CoreAssetsTest, AudioTemplateBindsEveryEffectAndTrack) {
    engine::LogCapture log;
    AudioManager* manager = findOrCreate<AudioManager>("_Audio");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    // Drops anything recorded while the manager was built, so the lines compared below come from
    // the next two calls.
    audio.kit().recorder().clear();
    manager->playSE(SoundEffect::Snow);
    manager->startBGM(BgmTrack::Prologue);
    EXPECT_EQ(audio.kit().recorder().lines(),
              (std::vector<std::string>{"play Snow #1 sheet=SE volume=1 pitch=0",
                                        "add BGM_Prologue BGM_Prologue.acb BGM_Prologue.awb",
                                        "play BGM_Prologue #2 sheet=BGM_Prologue volume=1 pitch=0"}));
    EXPECT_EQ(findOrCreate<AudioManager>("_Audio"), manager);
}

TEST_F(CoreAssetsTest, EffectManagerTemplateBuildsEveryPoolAndRestartsParticles) {
    EffectManager* manager = findOrCreate<EffectManager>("_EffectManager");
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->BuildingTransparent);
    EXPECT_EQ(manager->BuildingTransparent->name(), "BuildingTransparent");
    // The pools are built when the manager starts, which takes a step; before it pool() gives
    // null.
    engine.step();
    for (int kind = 0; kind < EffectManager::cEffectMax; ++kind) {
        ASSERT_NE(manager->pool(EffectKind(kind)), nullptr) << kind;
    }
    manager->emit(EffectKind::Bomb, engine::Vector3(1.0f, 2.0f, 3.0f));
    manager->emit(EffectKind::Bomb, engine::Vector3(4.0f, 5.0f, 6.0f));
    auto* particles = manager->pool(EffectKind::Bomb)->instance(0).object()->getComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Bomb has a single copy, so the second emit reuses instance 0: two starts, the last at (4, 5,
    // 6).
    EXPECT_EQ(particles->startCount(), 2);
    EXPECT_EQ(particles->lastStart().position, engine::Vector3(4.0f, 5.0f, 6.0f));
}

}  // namespace
}  // namespace tw
