/*
 * Runs the application to a chosen frame of a scripted scene, once for each listed moment, and
 * checks that the texts on that screen can be read. shoot pairs the captured picture with the
 * labels, buttons and fields read from the engine at the same frame. The parameterised test then
 * looks for labels lost in their backdrop, labels over each other or off their plates, crowded
 * buttons and fields that do not draw their text. Offenders are gathered in lists first, so one
 * failure names them together.
 */
#include "app/runner.h"
#include "engine/base/format.h"
#include "engine/loop/engine.h"
#include "engine/render/png_codec.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/integration/drawn_labels.h"
#include "tests/support/class_wide_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

using ::testing::IsEmpty;

// Below this ratio of luminances a text reads as its backdrop's colour
// (white on the near-white field frame is 1.12).
constexpr float cMinContrast = 1.5f;
// Letters fill well under half of their cells; a label whose cells are
// mostly as light or dark as the text cannot be read.
constexpr float cMaxHiddenShare = 0.8f;

// A moment of play, the run's own script leading to it on the default
// 1080 x 1920 screen.
struct ScreenMoment {
    // Names the moment in failure messages and, with underscores for spaces, in the test's own
    // name, so it must be unique in the table.
    const char* screen;
    std::vector<std::string> args;
    // Serves both as the length of the run and as the frame to capture.
    std::int64_t frame;
};

// GoogleTest finds this by argument lookup and prints the name and frame in place of the struct's
// raw bytes.
void PrintTo(const ScreenMoment& moment, std::ostream* out) { *out << moment.screen << " at " << moment.frame; }

std::string script(const char* name) { return std::string(TW_SOURCE_DIR) + "/assets/scripts/" + name + ".txt"; }

// Must stand above cMoments, which copies it: objects of one source file are initialised in the
// order they are defined.
const std::vector<std::string> cMembers = {"--scene", "HomeStage", "--input", script("home_members"),
                                           "--game-server", "serve", "--clock", "2026-12-30T12:00:00"};

// Frames are tied to the timing of their input scripts: when a script changes, its frames here may
// show another screen. Rows that share a script, such as results_demo at 185, 445, 470 and 500,
// are still separate runs from the start.
const ScreenMoment cMoments[] = {
    {"title", {"--scene", "Title"}, 180},
    {"talk window", {"--scene", "window_demo", "--input", script("window_demo")}, 140},
    {"stage score panel", {"--scene", "results_demo", "--input", script("results_demo")}, 185},
    {"game score panel", {"--scene", "results_demo", "--input", script("results_demo")}, 445},
    {"score board scores", {"--scene", "results_demo", "--input", script("results_demo")}, 470},
    {"score board goals", {"--scene", "results_demo", "--input", script("results_demo")}, 500},
    {"game menu", {"--scene", "menu_demo", "--input", script("menu_demo")}, 118},
    {"member levels", {"--scene", "menu_demo", "--input", script("menu_demo")}, 660},
    {"stage display", {"--scene", "hud_demo", "--input", script("hud_demo")}, 150},
    {"character select", {"--scene", "Stage0012", "--input", script("interactions")}, 515},
    {"snapshot", {"--scene", "snapshot_demo", "--input", script("snapshot_demo")}, 346},
    {"scout window", {"--scene", "scout_demo", "--input", script("scout_demo")}, 486},
    {"capsule reveal", {"--scene", "scout_demo", "--input", script("scout_demo")}, 1100},
    {"capsule reveal of a new one", {"--scene", "scout_demo", "--input", script("scout_demo")}, 320},
    {"stage map", {"--stage", "13", "--input", script("stage_map")}, 90},
    {"home hub", {"--scene", "HomeStage", "--input", script("HomeStage")}, 590},
    {"party window", cMembers, 700},
    // The other player's code is typed at 960; the server's answer replaces it a frame later.
    {"friend code window", cMembers, 960},
};

struct Shot {
    engine::Frame capture;
    DrawnUi ui;
};

// Runs to the moment, capturing it, and reads the labels the capture drew.
std::optional<Shot> shoot(const ScreenMoment& moment) {
    resetClassWideState();
    engine::testing::TempFolder data;
    std::vector<std::string> args = moment.args;
    const std::string frame = std::to_string(moment.frame);
    for (const std::string& more : {std::string("--frames"), frame, std::string("--capture"), frame,
                                    std::string("--data"), data.path().string()}) {
        args.push_back(more);
    }
    // Taken only after the last push_back, since growth of args would move its strings and leave
    // the views dangling.
    std::vector<std::string_view> views(args.begin(), args.end());
    Shot shot;
    std::ostringstream out, err;
    const int code = app::runTiddlewhirl(views, out, err, [&](engine::Engine& engine) {
        // Reads the interface at the very frame being captured, so label positions and pixels
        // belong together.
        if (engine.clock().frameCount() == moment.frame) shot.ui = drawnUi(engine, 1080, 1920);
    });
    resetClassWideState();
    EXPECT_EQ(code, 0) << err.str();
    // The number is padded to five digits, so frame 140 is read from capture_00140.png. The folder
    // is deleted with data, so the picture has to be read before returning.
    std::ifstream in(data.path() / engine::format("capture_{0:D5}.png", moment.frame), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<engine::Frame> picture = engine::decodePng(bytes, 8192).frame;
    // A picture that cannot be decoded ends the test as "no capture", before any label is judged.
    if (!picture) return std::nullopt;
    shot.capture = std::move(*picture);
    return shot;
}

std::string named(const DrawnLabel& label) { return label.path + " \"" + label.text + "\""; }

class ScreenLabels : public ::testing::TestWithParam<ScreenMoment> {};

TEST_P(ScreenLabels, LabelsReadOnTheirPlatesClearOfEachOtherAndButtonsAndFieldsServe) {
    const std::optional<Shot> shot = shoot(GetParam());
    ASSERT_TRUE(shot) << "no capture";
    const std::vector<DrawnLabel>& labels = shot->ui.labels;
    // Without this a screen with no labels would pass, as the loops below would have nothing to
    // check.
    ASSERT_THAT(labels, ::testing::Not(IsEmpty()));
    std::vector<std::string> lost;
    std::vector<std::string> covered;
    std::vector<std::string> offPlates;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!shot->ui.seen(i)) continue;
        const float share = hiddenShare(labels[i], shot->capture, cMinContrast);
        // The share is a fraction: 0.85 is listed as 85%, while exactly 0.8 still passes.
        if (share > cMaxHiddenShare) lost.push_back(named(labels[i]) + engine::format(" {0:00}%", share * 100.0f));
        if (const std::optional<std::string> plate = shot->ui.offPlate(i)) {
            offPlates.push_back(named(labels[i]) + " / " + *plate);
        }
        // Starting at i + 1 compares each pair once and no label with itself; for three labels
        // that is 0-1, 0-2 and 1-2. Pairs that isShadowPair accepts may overlap.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (shot->ui.seen(j) && shot->ui.collide(i, j) && !isShadowPair(labels[i], labels[j])) {
                covered.push_back(named(labels[i]) + " / " + named(labels[j]));
            }
        }
    }
    EXPECT_THAT(lost, IsEmpty()) << "labels lost in their backdrop";
    EXPECT_THAT(covered, IsEmpty()) << "labels over each other";
    EXPECT_THAT(offPlates, IsEmpty()) << "labels off the edge of their plates";
    EXPECT_THAT(shot->ui.crowdedButtons("UIRootHome"), IsEmpty()) << "buttons of the hub's windows over each other";
    std::vector<std::string> blank;
    for (const ShownField& field : shot->ui.fields) {
        if (!shot->ui.drawsText(field)) blank.push_back(field.path + " \"" + field.text + "\"");
    }
    EXPECT_THAT(blank, IsEmpty()) << "text fields that do not show what they hold";
}

INSTANTIATE_TEST_SUITE_P(Moments, ScreenLabels, ::testing::ValuesIn(cMoments),
                         [](const ::testing::TestParamInfo<ScreenMoment>& info) {
                             // Test names may hold only letters, digits and underscores, so "talk
                             // window" becomes "talk_window".
                             std::string name = info.param.screen;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace tw::testing
