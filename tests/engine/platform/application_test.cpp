/*
 * Verifies that opening URLs and quitting are only noted down, so a test can look at the requests
 * afterwards. The notes are static and last until reset(), which the fixture calls on both sides
 * of a test.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() { Application::reset(); }
    ~ApplicationTest() override { Application::reset(); }
};

TEST_F(ApplicationTest, RecordsOpenedUrlsAndTheQuitRequest) {
    LogCapture log;
    Application::openURL("market://details?id=example.tiddlewhirl");
    // An empty URL is logged and left out, so three calls give two entries.
    Application::openURL("");
    Application::openURL("https://www.tiddlewhirl.example/");
    EXPECT_FALSE(Application::quitRequested());
    Application::quit();
    Application::quit();

    EXPECT_THAT(Application::openedURLs(),
                ElementsAre("market://details?id=example.tiddlewhirl", "https://www.tiddlewhirl.example/"));
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(log.contains("[Application] openURL without a URL dropped"));
    // Three openURL calls and two quits give one Info entry, so neither may log at that level per
    // call.
    EXPECT_EQ(log.count(LogLevel::Info), 1);

    Application::reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
}

}  // namespace
}  // namespace engine
