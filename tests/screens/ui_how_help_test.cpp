/*
 * Drives the help window and its roulette frame by frame through the window manager, and checks
 * texts, colours, sounds and log lines after the steps. A question opened with invokeHowHelp types
 * itself out while the buttons are polled; after an accept the window stays up, and invokeRoulette
 * spins the board until a press brakes it. The sound recorder is shared state that is emptied by
 * each reading, so the order in which a test reads its sounds matters. Frame counts are written
 * for 60 frames a second.
 */
#include "screens/ui_how_help.h"

#include "core/game_utility_text.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/ui/window_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

// The VIP test takes its question from 11053, the accept label from 11054 and the decline label
// from 11055. The literal for 11053 is split before "ab" because a hex escape swallows every hex
// digit that follows it, and both a and b are hex digits.
constexpr std::string_view cHelpTable =
    "id,JP,EN\n"
    "#\n"
    "11050,,abc\n"
    "11051,,Yes\n"
    "11052,,No\n"
    "11053,,\xF0\x9F\x8C\x9F" "ab\n"
    "11055,,Stop\n"
    "11054,,Go\n";

// The authored window root; the rescue window below it answered through the
// window manager, as the ball's game over asks it.
class HowHelpTest : public WindowTest {
public:
    void SetUp() override {
        // A fixed seed makes each run draw the same random sequence; the destructor resets the
        // generator so that later tests do not inherit it.
        engine::Random::seed(7);
        boot();
        UIMessages::load(Language::EN);
        help = part("HowHelp").getComponent<UIHowHelp>();
        ASSERT_NE(help, nullptr);
    }
    ~HowHelpTest() override { engine::Random::reset(); }

    UIButtonEX& button(std::string_view path) const { return *part(path).getComponent<UIButtonEX>(); }
    std::string label(std::string_view path) const { return part(path).getComponent<engine::TextLabel>()->text(); }
    float boardAngle() const {
        return engine::eulerAngles(part("HowHelp/Roulette/RotateBoard").transform().localRotation()).z;
    }
    engine::Color gaugeColor(int i) const {
        return part("HowHelp/Roulette/RotateBoard/Guages0" + std::to_string(i)).getComponent<engine::Image>()->color();
    }
    // A lamp counts as lit when its colour is anything but white. Indices come back in ascending
    // order, so results can be compared with literal lists.
    std::vector<int> litLamps() const {
        std::vector<int> lit;
        for (int i = 0; i < UIHowHelp::cLampCount; ++i) {
            const engine::Color c = part("HowHelp/Roulette/Deco0" + std::to_string(i)).getComponent<engine::Image>()->color();
            if (!(c == engine::Color::white())) lit.push_back(i);
        }
        return lit;
    }
    static engine::Color lit(int i) {
        constexpr int rgb[] = {0xFFC3C3, 0xFFEDB4, 0xD2FFD4, 0xC5FAFF, 0xFFEDB4, 0xD2FFD4};
        return GameUtility::colorFromRgb(rgb[i], 255);
    }
    static engine::Color resting(int i) {
        constexpr int rgb[] = {0xFFA9A9, 0xFFE697, 0xB5FFB9, 0x9EF7FF, 0xFFE697, 0xB5FFB9};
        return GameUtility::colorFromRgb(rgb[i], 255);
    }
    // What played since the last call, as "play NAME ..." lines.
    std::vector<std::string> playedLines() {
        // Reading empties the whole recorder. A test that needs several names from the same frame
        // must take the lines once and pass them to count().
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        std::vector<std::string> lines = recorder.lines();
        recorder.clear();
        return lines;
    }
    static int count(const std::vector<std::string>& lines, std::string_view name) {
        // The trailing space stops a name from matching a longer one that starts with it, as
        // "Roulette" would match "RouletteRole".
        const std::string prefix = "play " + std::string(name) + " ";
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    // Sounds of other names are discarded as well, so two calls in a row cannot examine the same
    // frame.
    int played(std::string_view name) { return count(playedLines(), name); }
    // Accepted, with the window left up for the roulette.
    void accept() {
        window->invokeHowHelp(true);
        // The press is held until the window turns inactive, because a poll has to see it. The
        // closing sounds("") drops what the question played, so a test counts just the sounds of
        // its roulette.
        button("HowHelp/Button00").enablePress();
        stepsUntil([&] { return !window->isHowHelpActive(); });
        button("HowHelp/Button00").disablePress();
        sounds("");
    }

    UIHowHelp* help = nullptr;
};

// Each boundary belongs to the segment that begins there: 17.9 is still 0, 18.0 is already 1.
// Segment 0 wraps around the top, from 342 through 360 to just below 18.
TEST(HowHelpSegments, TheAngleTableNamesTheSegmentUnderThePointer) {
    const std::pair<float, int> cases[] = {{0.0f, 0},   {17.9f, 0},  {18.0f, 1},  {89.9f, 1},  {90.0f, 2},
                                           {153.9f, 2}, {154.0f, 3}, {205.9f, 3}, {206.0f, 4}, {269.9f, 4},
                                           {270.0f, 5}, {341.9f, 5}, {342.0f, 0}, {360.0f, 0}};
    for (const auto& [angle, segment] : cases) EXPECT_EQ(UIHowHelp::getSegment(angle), segment) << angle;
}

TEST_F(HowHelpTest, TheQuestionTypesOneUnitEachPollAndAPressCutsItShort) {
    const std::string question = UIMessages::getText(UIHowHelp::cQuestion);
    // The press comes after two units and a third is still typed, so a longer question is needed
    // to tell a cut from a question that simply ended.
    ASSERT_GT(question.size(), 3u);
    window->invokeHowHelp(false);
    EXPECT_TRUE(window->isHowHelpActive()) << "active as invoke returns";
    EXPECT_TRUE(shows("HowHelp/Button00/Video"));
    EXPECT_EQ(label("HowHelp/Button00/SubText"), UIMessages::getText(UIHowHelp::cAcceptLabel));
    EXPECT_EQ(label("HowHelp/Button01/SubText"), UIMessages::getText(UIHowHelp::cDeclineLabel));
    EXPECT_EQ(label("HowHelp/Talk/SubText"), question.substr(0, 1));
    EXPECT_EQ(played("Talk"), 1);
    step(2);
    EXPECT_EQ(label("HowHelp/Talk/SubText"), question.substr(0, 2));
    button("HowHelp/Button01").enablePress();
    // Units and polls share a two-frame rhythm, and within such a frame typing goes first. The
    // third unit therefore appears even though the button is already down.
    step(2);
    EXPECT_EQ(window->getHowAnswerNum(), 1);
    const std::vector<std::string> lines = playedLines();
    EXPECT_EQ(count(lines, "Talk"), 2) << "the second unit, and the third, typed before the poll";
    EXPECT_EQ(count(lines, "Select"), 1);
    EXPECT_TRUE(window->isHowHelpActive());
    // The answer is readable as soon as the poll takes it, but the window reports active for up to
    // 12 frames more.
    step(12);
    EXPECT_FALSE(window->isHowHelpActive());
    EXPECT_EQ(label("HowHelp/Talk/SubText"), question.substr(0, 3)) << "cut short";
    EXPECT_FALSE(shows("HowHelp")) << "a decline hides the window";
    button("HowHelp/Button01").disablePress();
}

// The star lies outside the 16-bit range and takes two UTF-16 units. Typing unit by unit would
// show half of it after the first, so the label stays empty until the second arrives.
TEST_F(HowHelpTest, TheVipQuestionNeverShowsHalfAPair) {
    UIMessages::loadFromText(Language::EN, cHelpTable);
    window->invokeHowHelp(true);
    std::vector<std::string> shown{label("HowHelp/Talk/SubText")};
    for (int i = 0; i < 4; ++i) {
        step(2);
        shown.push_back(label("HowHelp/Talk/SubText"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "\xF0\x9F\x8C\x9F", "\xF0\x9F\x8C\x9F" "a",
                                                "\xF0\x9F\x8C\x9F" "ab", "\xF0\x9F\x8C\x9F" "ab"}));
    // The sound follows units and not visible characters: two for the star, one for a and one for
    // b. The fifth sample adds nothing because the text is complete.
    EXPECT_EQ(played("Talk"), 4);
    EXPECT_FALSE(shows("HowHelp/Button00/Video"));
    EXPECT_EQ(label("HowHelp/Button00/SubText"), "Go");
    EXPECT_EQ(label("HowHelp/Button01/SubText"), "Stop");
    EXPECT_EQ(part("HowHelp/Button00/SubText").transform().localPosition(), engine::Vector3(0.0f));
}

TEST_F(HowHelpTest, BothButtonsHeldAcceptAndTheAnswerOutlivesTheNextQuestion) {
    window->invokeHowHelp(true);
    button("HowHelp/Button00").enablePress();
    button("HowHelp/Button01").enablePress();
    // With both buttons down in the same poll the accept button wins, giving 0 instead of 1.
    step(2);
    EXPECT_EQ(window->getHowAnswerNum(), 0);
    step(12);
    EXPECT_FALSE(window->isHowHelpActive());
    EXPECT_TRUE(shows("HowHelp")) << "kept up for the roulette";
    EXPECT_FALSE(shows("HowHelp/Button00"));
    EXPECT_FALSE(shows("HowHelp/Button01"));

    // The back key declines, but only in a frame the poll runs.
    part("HowHelp/Button00").setActive(true);
    part("HowHelp/Button01").setActive(true);
    window->invokeHowHelp(false);
    // Opening a question does not reset the answer, so a caller must wait for isHowHelpActive() to
    // turn false before trusting it.
    EXPECT_EQ(window->getHowAnswerNum(), 0) << "the last answer, during the next question";
    finger.back();
    step();
    EXPECT_TRUE(window->isHowHelpActive()) << "no poll in this frame";
    EXPECT_EQ(window->getHowAnswerNum(), 0);
    // The key is sent again because the first one fell into a frame without a poll; this frame has
    // one.
    finger.back();
    step();
    EXPECT_EQ(window->getHowAnswerNum(), 1);
}

TEST_F(HowHelpTest, EachSegmentEnteredRollsOnceAndIsLitWhileTheLastIsRestored) {
    accept();
    const float before = boardAngle();
    window->invokeRoulette();
    EXPECT_TRUE(window->isRouletteActive());
    // 720 degrees a second over 60 frames is 12 degrees a frame. The plain difference works as
    // long as the board does not pass 360 in this step.
    EXPECT_NEAR(boardAngle() - before, 12.0f, 0.01f) << "720 degrees a second, the first step at once";
    int last = window->getRouletteResult();
    EXPECT_EQ(last, UIHowHelp::getSegment(boardAngle()));
    EXPECT_EQ(played("RouletteRole"), 1);
    int entered = 0;
    // 120 frames of 12 degrees are 1440 degrees, or four turns. The narrowest segment is 36
    // degrees wide, so no step can jump over one and each entry is seen.
    for (int frame = 0; frame < 120; ++frame) {
        finger.back();
        step();
        const std::vector<std::string> lines = playedLines();
        EXPECT_EQ(count(lines, "Beep"), 1) << "the free spin cannot be cancelled";
        const int now = window->getRouletteResult();
        // The result follows the pointer during the spin and is not held back until the stop.
        EXPECT_EQ(now, UIHowHelp::getSegment(boardAngle()));
        EXPECT_EQ(count(lines, "RouletteRole"), now != last ? 1 : 0) << frame;
        if (now == last) continue;
        ++entered;
        EXPECT_EQ(gaugeColor(now), lit(now));
        EXPECT_EQ(gaugeColor(last), resting(last));
        last = now;
    }
    EXPECT_GE(entered, 12) << "four turns in two seconds";
    EXPECT_TRUE(window->isRouletteActive()) << "no time limit before the press";
}

TEST_F(HowHelpTest, APressBrakesTheBoardWhichStopsBlinksAndPutsTheButtonsBack) {
    accept();
    window->invokeRoulette();
    step(30);
    button("HowHelp/Roulette").enablePress();
    step();
    EXPECT_EQ(played("Charged"), 1);
    const float pressedAt = boardAngle();
    step();
    // Adding 360 before the fmod handles a step across the top: from 358 to 2 the difference is
    // -356, which becomes 4. The bounds below put the braking speed at 252 to 324 degrees a
    // second, or 4.2 to 5.4 degrees in this frame.
    const float turned = std::fmod(boardAngle() - pressedAt + 360.0f, 360.0f);
    EXPECT_GE(turned, 252.0f / 60.0f - 0.01f);
    EXPECT_LE(turned, 324.0f / 60.0f + 0.01f);
    int frames = 0;
    int beeps = 0;
    // The 1200 frames, 20 seconds, are a ceiling against an endless loop; the normal way out is
    // the RouletteDecide sound.
    while (help->isRouletteActive() && window->getRouletteResult() >= 0 && frames < 1200) {
        finger.back();
        step();
        ++frames;
        const std::vector<std::string> lines = playedLines();
        beeps += count(lines, "Beep");
        EXPECT_EQ(count(lines, "Charged"), 0) << "a held press changes nothing once braking";
        if (count(lines, "RouletteDecide") == 1) break;
    }
    EXPECT_EQ(beeps, 0) << "braking, the back key is ignored";
    button("HowHelp/Roulette").disablePress();
    const int result = window->getRouletteResult();
    EXPECT_EQ(result, UIHowHelp::getSegment(boardAngle()));
    EXPECT_TRUE(log.contains("[UIHowHelp] stopped on segment " + std::to_string(result)));

    const std::string gauge = "HowHelp/Roulette/RotateBoard/Guages0" + std::to_string(result);
    int hidden = shows(gauge) ? 0 : 1;  // the first blink begins with the stop
    bool wasShown = shows(gauge);
    while (window->isRouletteActive()) {
        const std::vector<int> lamps = litLamps();
        EXPECT_TRUE(lamps.empty() || lamps.size() == 7) << "the blink owns the lamps";
        step();
        // A blink is counted on the change from shown to hidden. The check on the window itself
        // keeps its closing from counting as one more.
        if (wasShown && !shows(gauge) && shows("HowHelp")) ++hidden;
        wasShown = shows(gauge);
    }
    EXPECT_EQ(hidden, 8);
    EXPECT_EQ(window->getRouletteResult(), result) << "kept after the spin";
    EXPECT_FALSE(shows("HowHelp"));
    // The buttons' own flags are read because their parent is hidden by now.
    EXPECT_TRUE(part("HowHelp/Button00").activeSelf());
    EXPECT_TRUE(part("HowHelp/Button01").activeSelf());
}

TEST_F(HowHelpTest, LampsLightInPairsWhileIdleAndOneByOneWhileSpinning) {
    window->invokeHowHelp(false);
    std::vector<std::vector<int>> idle;
    // Idle lamps change every 30 frames, so starting 15 frames in puts each sample halfway between
    // two changes. The paired indices add up to 6, and lamp 3 stands alone in the middle.
    step(15);
    for (int i = 0; i < 5; ++i) {
        idle.push_back(litLamps());
        step(30);
    }
    EXPECT_EQ(idle, (std::vector<std::vector<int>>{{1, 5}, {2, 4}, {3}, {0, 6}, {1, 5}}));
    button("HowHelp/Button00").enablePress();
    stepsUntil([&] { return !window->isHowHelpActive(); });
    button("HowHelp/Button00").disablePress();
    window->invokeRoulette();
    stepsUntil([&] { return litLamps().size() == 1; }, 40);
    // While spinning the lamp moves on every 12 frames, and 6 frames again aim at the middle of a
    // step. The modulo below covers the move from lamp 6 back to lamp 0.
    step(6);
    std::vector<std::vector<int>> spinning;
    for (int i = 0; i < 3; ++i) {
        spinning.push_back(litLamps());
        step(12);
    }
    ASSERT_EQ(spinning[0].size(), 1u);
    EXPECT_EQ(spinning[1], std::vector<int>{(spinning[0][0] + 1) % 7});
    EXPECT_EQ(spinning[2], std::vector<int>{(spinning[0][0] + 2) % 7});
}

}  // namespace
}  // namespace tw::testing
