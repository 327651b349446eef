/*
 * Checks the values an application can ask about itself and its surroundings: version, development
 * flag, language and reachability. The first two are read from the current BuildSettings, the
 * others are held in AppInfo and can be set. Both places are static, so the fixture puts both back
 * after a test.
 */
#include "engine/platform/app_info.h"

#include "engine/base/log.h"
#include "engine/storage/build_settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AppInfoTest : public ::testing::Test {
protected:
    AppInfoTest() { AppInfo::reset(); }
    ~AppInfoTest() override {
        AppInfo::reset();
        // The first test installs its own settings; left in place, version 1.4.2 would leak into
        // later tests.
        BuildSettings::resetCurrent();
    }
};

TEST_F(AppInfoTest, VersionAndDevelopmentFlagFollowTheBuildSettings) {
    BuildSettings settings;
    settings.version = "1.4.2";
    settings.developmentBuild = true;
    BuildSettings::setCurrent(settings);
    EXPECT_EQ(AppInfo::version(), "1.4.2");
    EXPECT_TRUE(AppInfo::isDevelopmentBuild());

    LogCapture log;
    AppInfo::debugPause();
    AppInfo::debugPause();
    EXPECT_EQ(AppInfo::debugPauseCount(), 2);
    EXPECT_TRUE(log.contains("[AppInfo] debug pause"));
}

TEST_F(AppInfoTest, LanguageFromANameOrATwoLetterCode) {
    // English is the language after a reset, before anything has been set.
    EXPECT_EQ(AppInfo::systemLanguage(), SystemLanguage::English);
    struct Case {
        std::string_view text;
        std::optional<SystemLanguage> language;
    };
    // Matching is exact and case-sensitive: "ja" and "Japanese" are found, "JA" and "japanese" are
    // not. "zh" alone means the simplified script. "Other" is a real result, distinct from nullopt
    // for unknown text.
    const Case cases[] = {
        {"Japanese", SystemLanguage::Japanese}, {"ja", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},        {"zh", SystemLanguage::ChineseSimplified},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"Other", SystemLanguage::Other},       {"JA", std::nullopt},
        {"japanese", std::nullopt},             {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AppInfo::parseLanguage(c.text), c.language) << c.text;

    EXPECT_TRUE(AppInfo::setSystemLanguage("ja"));
    EXPECT_TRUE(AppInfo::isJapanese());
    LogCapture log;
    // A refused name returns false and leaves the earlier choice, Japanese, in force.
    EXPECT_FALSE(AppInfo::setSystemLanguage("klingon"));
    EXPECT_TRUE(AppInfo::isJapanese());
    EXPECT_TRUE(log.contains("[AppInfo] unknown language \"klingon\"; keeping Japanese"));
}

TEST_F(AppInfoTest, ReachabilityIsSettableAndResetToTheLocalNetwork) {
    AppInfo::setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(AppInfo::internetReachability(), NetworkReachability::NotReachable);
    AppInfo::reset();
    EXPECT_EQ(AppInfo::internetReachability(), NetworkReachability::ViaLocalNetwork);
}

}  // namespace
}  // namespace engine
