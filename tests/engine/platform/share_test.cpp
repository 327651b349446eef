/*
 * Verifies what a share request turns into: text and URL joined by a tab, a content type and an
 * image path. Requests are kept in a static list, which the fixture clears around a test.
 */
#include "engine/platform/share.h"

#include "engine/base/log.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

class ShareTest : public ::testing::Test {
protected:
    ShareTest() { Share::reset(); }
    ~ShareTest() override { Share::reset(); }
};

TEST_F(ShareTest, RecordsTextTabUrlWithTheImageOnlyWhenItsFileExists) {
    testing::TempFolder temp;
    temp.put("capture.png", "png");
    const std::string image = (temp.path() / "capture.png").string();
    const std::string missing = (temp.path() / "none.png").string();

    LogCapture log;
    // The path leads to an existing file, so the type is "image/png" and the path is kept.
    Share::share("My score", "https://x.example/", image);
    Share::share("Text only", "https://x.example/");
    // The request is not dropped: it falls back to "text/plain" with an empty path and one
    // warning.
    Share::share("Lost capture", "u", missing);

    EXPECT_THAT(Share::recorded(),
                ElementsAre(SharedIntent{"My score\thttps://x.example/", "image/png", image},
                            SharedIntent{"Text only\thttps://x.example/", "text/plain", ""},
                            SharedIntent{"Lost capture\tu", "text/plain", ""}));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[Share] image " + missing + " is missing; sharing the text alone"));
}

}  // namespace
}  // namespace engine
