/*
 * Checks how BuildSettings turns JSON text into settings and how the process-wide current() gets
 * and drops its value. Parsing is all or nothing: one bad key gives the defaults for every field
 * and a single error line that names the source. Most cases are made by editing one valid text, so
 * each differs from it in one place. The tests of current() change shared state, the asset root
 * and the cached settings, and have to put both back.
 */
#include "engine/storage/build_settings.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

// The edits below depend on this layout. Each key has its own line so that it can be cut out
// whole, and the first "true", "60" and "512" in the text must stay the values of
// developmentBuild, bundleDeadlineSeconds and bundleMinBytesPerSecond, because the cases replace
// the first match.
constexpr const char* cValid = R"({
  "serverUrl": "http://127.0.0.1:8080/",
  "bundleServerUrl": "http://127.0.0.1:8081/bundles/",
  "webPageUrl": "http://127.0.0.1/page",
  "leaderboardId": "board",
  "adsGameId": "ads",
  "applicationId": "app",
  "version": "9.9.9",
  "guidePageUrl": "http://127.0.0.1/guide",
  "streamingBroadcastUrl": "http://127.0.0.1/broadcast",
  "streamingAppUrl": "http://127.0.0.1/app",
  "feedbackFormUrl": "http://127.0.0.1/feedback",
  "developmentBuild": true,
  "bundleDeadlineSeconds": 60,
  "bundleMinBytesPerSecond": 512,
  "bundleSlowWindowSeconds": 5,
  "privacyPolicyUrl": "http://127.0.0.1/privacy",
  "legalNoticeUrl": "http://127.0.0.1/legal",
  "someLaterKey": 1
})";

TEST(BuildSettings, ReadsEveryKey) {
    LogCapture log;
    const BuildSettings settings = BuildSettings::parse(cValid, "test");
    EXPECT_EQ(settings, (BuildSettings{.serverUrl = "http://127.0.0.1:8080/",
                                       .bundleServerUrl = "http://127.0.0.1:8081/bundles/",
                                       .webPageUrl = "http://127.0.0.1/page",
                                       .leaderboardId = "board",
                                       .adsGameId = "ads",
                                       .applicationId = "app",
                                       .version = "9.9.9",
                                       .guidePageUrl = "http://127.0.0.1/guide",
                                       .streamingBroadcastUrl = "http://127.0.0.1/broadcast",
                                       .streamingAppUrl = "http://127.0.0.1/app",
                                       .feedbackFormUrl = "http://127.0.0.1/feedback",
                                       .developmentBuild = true,
                                       .bundleDeadlineSeconds = 60,
                                       .bundleMinBytesPerSecond = 512,
                                       .bundleSlowWindowSeconds = 5,
                                       .privacyPolicyUrl = "http://127.0.0.1/privacy",
                                       .legalNoticeUrl = "http://127.0.0.1/legal"}));
    // An unknown key such as someLaterKey is skipped without a log line, so a file with newer keys
    // still loads.
    EXPECT_TRUE(log.entries().empty());
}

TEST(BuildSettings, MalformedTextIsOneErrorAndAllDefaults) {
    // Cuts from the key's opening quote through the end of its line, newline included. The key
    // must exist, or erase throws std::out_of_range, and it must not be the last one, or the comma
    // of the line before would be left dangling and the JSON would be invalid.
    auto without = [](const std::string& key) {
        std::string text = cValid;
        std::size_t at = text.find("\"" + key + "\"");
        std::size_t end = text.find('\n', at);
        return text.erase(at, end - at + 1);
    };
    struct Case {
        std::string text;
        const char* expected;
    };
    // The replaced lengths match the old text, quotes included: "9.9.9" with its quotes is 7
    // characters. The two number cases cover both halves of the rule: 0 is whole but not positive,
    // 0.5 is positive but not whole.
    const Case cases[] = {
        {without("leaderboardId"), "missing key \"leaderboardId\""},
        {std::string(cValid).replace(std::string(cValid).find("true"), 4, "\"yes\""),
         "\"developmentBuild\" must be a boolean"},
        {std::string(cValid).replace(std::string(cValid).find("\"9.9.9\""), 7, "99"), "\"version\" must be a string"},
        {std::string(cValid).replace(std::string(cValid).find("60"), 2, "0"),
         "\"bundleDeadlineSeconds\" must be a positive whole number"},
        {std::string(cValid).replace(std::string(cValid).find("512"), 3, "0.5"),
         "\"bundleMinBytesPerSecond\" must be a positive whole number"},
        {"{\"serverUrl\": ", "invalid JSON"},
        {"", "invalid JSON"},
        {"[1, 2]", "the top level must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        LogCapture log;
        // The other keys in the text are good, yet none of them may survive; a mix of file values
        // and defaults would fail this comparison.
        EXPECT_EQ(BuildSettings::parse(c.text, "settings.json"), BuildSettings{});
        // ASSERT rather than EXPECT, since the lines below index the first entry.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_THAT(log.entries()[0].message, HasSubstr("[BuildSettings] settings.json: "));
        EXPECT_THAT(log.entries()[0].message, HasSubstr(c.expected));
    }
}

TEST(BuildSettings, OneLineNamesEveryBadKey) {
    LogCapture log;
    BuildSettings::parse(R"({"serverUrl": 1})", "settings.json");
    // A wrong type doesn't end the search: the missing keys are gathered into the same message.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_THAT(log.entries()[0].message, HasSubstr("\"serverUrl\" must be a string"));
    EXPECT_THAT(log.entries()[0].message, HasSubstr("missing key \"developmentBuild\" (a boolean)"));
}

TEST(BuildSettings, CurrentLoadsThePackagedFileOnceAndTestsMayReplaceIt) {
    testing::TempFolder temp;
    temp.put("settings.json", cValid);
    // The root has to be set before current() is called, because that call loads settings.json
    // from it. The reset then drops anything already loaded in this process.
    AssetPaths::setRoot(temp.path());
    BuildSettings::resetCurrent();
    EXPECT_EQ(BuildSettings::current().version, "9.9.9");

    BuildSettings::setCurrent({.serverUrl = "http://127.0.0.1:9/"});
    EXPECT_EQ(BuildSettings::current().serverUrl, "http://127.0.0.1:9/");
    // setCurrent replaces the whole value, so version is the default again and not the "9.9.9"
    // from the file.
    EXPECT_EQ(BuildSettings::current().version, BuildSettings{}.version);

    AssetPaths::setRoot(temp.path() / "nowhere");
    BuildSettings::resetCurrent();
    {
        LogCapture log;
        EXPECT_EQ(BuildSettings::current(), BuildSettings{});
        EXPECT_TRUE(log.contains("[BuildSettings] " + (temp.path() / "nowhere" / "settings.json").string()));
    }
    // Both settings outlive this test, while the temporary folder doesn't. Without these resets a
    // later test would look for its assets in a deleted folder.
    AssetPaths::resetRoot();
    BuildSettings::resetCurrent();
}

// The file we ship must parse cleanly.
TEST(BuildSettings, PackagedFileIsWellFormed) {
    LogCapture log;
    const BuildSettings settings = BuildSettings::loadFile(TW_SOURCE_DIR "/assets/settings.json");
    // A file that fails to parse still returns a value, the defaults, so the empty log is what
    // shows success.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(settings.developmentBuild);
}

}  // namespace
}  // namespace engine
