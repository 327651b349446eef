/*
 * Plays the progress scene in two launches over one data folder and reads the log to tell a new
 * game from a continued one. The relaunch between them drops the engine and the class-wide state,
 * so the progress reported by the second launch has to come from the save file.
 */
#include "engine/base/log.h"
#include "tests/stage/progress_fixture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::ProgressTest;

class ProgressSceneTest : public ProgressTest {
protected:
    // As the runner plays a scene: built at once, then a few frames.
    void play(const char* scene) {
        boot();
        std::string error;
        ASSERT_TRUE(engineInstance->scenes().loadSceneNow(scene, engine::LoadMode::Single, error)) << error;
        step(3);
    }
};

TEST_F(ProgressSceneTest, TheProgressSceneStartsANewGameThenContinuesIt) {
    {
        // This capture ends with the block, so the later check that "new game" is absent looks at
        // the second launch alone.
        engine::LogCapture log;
        play("progress");
        EXPECT_TRUE(log.contains("[SequenceData] new game: members Pip,Usa,Tora, stamina 5"));
        EXPECT_TRUE(hasFile());
        ASSERT_NE(engineInstance->scenes().findObject("_SequenceData"), nullptr);
        SequenceData::GetInstance().setProgress(1);
    }
    relaunch();
    engine::LogCapture log;
    play("progress");
    EXPECT_TRUE(log.contains("[SequenceData] continued: members Pip,Usa,Tora, stamina 4, money 0, moondust 0, "
                             "high score 0, progress 0x1"));
    EXPECT_FALSE(log.contains("new game"));
}

}  // namespace
}  // namespace tw
