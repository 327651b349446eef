/*
 * Checks that quality settings hold valid values whatever they are given: a level outside the
 * range is pulled to the nearest end, while a bad shadow distance is dropped and the earlier one
 * stays. Both leave a warning.
 */
#include "engine/render/quality_settings.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(QualitySettings, LevelIsClampedIntoRangeWithAWarning) {
    struct Case {
        int asked;
        int level;
        bool warned;
    };
    // A default object has levels 0 to 5, so 6 and 100 become 5, and -1 and -100 become 0.
    const Case cases[] = {{0, 0, false}, {3, 3, false}, {5, 5, false}, {6, 5, true},
                          {-1, 0, true}, {100, 5, true}, {-100, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        QualitySettings quality;
        LogCapture log;
        quality.setLevel(c.asked);
        EXPECT_EQ(quality.level(), c.level);
        EXPECT_EQ(log.count(LogLevel::Warning), c.warned ? 1 : 0);
        EXPECT_EQ(log.contains("[QualitySettings] level"), c.warned);
    }
}

TEST(QualitySettings, ShadowSettingsAreKeptAndALevelDoesNotTouchThem) {
    QualitySettings quality(3);
    EXPECT_EQ(quality.levelCount(), 3);
    // Three levels are numbered 0 to 2, and a new object starts at the highest.
    EXPECT_EQ(quality.level(), 2);
    quality.setShadows(ShadowMode::HardOnly);
    quality.setShadowResolution(ShadowResolution::Low);
    quality.setShadowDistance(40.0f);
    quality.setLevel(0);
    EXPECT_EQ(quality.shadows(), ShadowMode::HardOnly);
    EXPECT_EQ(quality.shadowResolution(), ShadowResolution::Low);
    EXPECT_EQ(quality.shadowDistance(), 40.0f);

    LogCapture log;
    quality.setShadowDistance(-1.0f);
    // NaN compares false with any number, so a plain test for below zero would let it in.
    quality.setShadowDistance(std::nanf(""));
    EXPECT_EQ(quality.shadowDistance(), 40.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);

    // A count of zero is raised to one, so there is a valid level to be at.
    EXPECT_EQ(QualitySettings(0).levelCount(), 1);
}

}  // namespace
}  // namespace engine
