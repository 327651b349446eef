/*
 * Feeds events to a live source between frames and checks two things: which touches each frame
 * shows, and that the recorded events, replayed through a scripted source, give the same frames
 * again. The recording holds the frame an event arrived for, not the frame it showed on, so the
 * replay matches only if both sources delay crowded events alike.
 */
#include "engine/input/live_input_source.h"

#include "engine/input/scripted_input_source.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// Flattens a frame to one string so whole frames compare with ==. The phase prints as its number:
// in the results below 0 is a touch that began and 3 one that ended.
std::string describe(const InputFrame& frame) {
    std::ostringstream out;
    for (const Touch& t : frame.touches) {
        out << t.fingerId << ":" << int(t.phase) << "@" << t.position.x << "," << t.position.y << " ";
    }
    if (frame.backKeyDown) out << "back ";
    for (const TextSubmission& s : frame.textSubmissions) out << s.path << "=" << s.text << " ";
    return out.str();
}

TEST(LiveInputSourceTest, EventsTakeTheNextFrameAndReplayToTheSameFrames) {
    // What arrives before each of frames 1..6.
    const std::vector<std::vector<InputEvent>> arrivals = {
        {{.kind = InputEventKind::Down, .fingerId = 0, .position = {10, 20}}},
        {},
        // A whole click between two frames: the up still waits for a frame of its own.
        {{.kind = InputEventKind::Up, .fingerId = 0},
         {.kind = InputEventKind::Down, .fingerId = 0, .position = {30, 40}},
         {.kind = InputEventKind::Up, .fingerId = 0}},
        {{.kind = InputEventKind::Back}, {.kind = InputEventKind::Text, .name = "A/B", .text = "code"}},
        {},
        {},
    };
    LiveInputSource live;
    std::vector<std::string> liveFrames;
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        for (const InputEvent& e : arrivals[i]) live.add(e);
        InputFrame frame;
        // Frames count from 1, so arrivals[0] is what frame 1 takes.
        live.produceFrame(std::int64_t(i) + 1, frame);
        liveFrames.push_back(describe(frame));
    }

    std::vector<std::int64_t> frames;
    for (const InputEvent& e : live.events()) frames.push_back(e.frame);
    // All three events of the third batch are stamped 3, though the second click shows on frames 4
    // and 5. Stamping them with the frame they showed on would break the match with arrival order
    // that the replay relies on.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 3, 3, 3, 4, 4}));
    // Began at 10,20; ends on 3; the second click begins on 4 and ends on 5.
    EXPECT_EQ(liveFrames[0], "0:0@10,20 ");
    EXPECT_EQ(liveFrames[2], "0:3@10,20 ");
    EXPECT_EQ(liveFrames[3], "0:0@30,40 back A/B=code ");
    EXPECT_EQ(liveFrames[4], "0:3@30,40 ");
    EXPECT_EQ(liveFrames[5], "");

    ScriptedInputSource replay(InputScript{.name = "recorded", .events = live.events()});
    for (std::size_t i = 0; i < liveFrames.size(); ++i) {
        InputFrame frame;
        replay.produceFrame(std::int64_t(i) + 1, frame);
        EXPECT_EQ(describe(frame), liveFrames[i]) << "frame " << i + 1;
    }
}

}  // namespace
}  // namespace engine
