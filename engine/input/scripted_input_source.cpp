/*
 * Plays script events into frames, keeping the list of touches from one produceFrame to the next.
 * Each call first ages the touches, then applies the carried events and the newly due ones, and
 * copies the list out. Two finger lists, emptied each frame, decide whether a touch event applies
 * now or is carried over.
 */
#include "engine/input/scripted_input_source.h"

#include "engine/base/log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {
namespace {

bool contains(const std::vector<int>& fingers, int fingerId) {
    return std::find(fingers.begin(), fingers.end(), fingerId) != fingers.end();
}

// A move is left out, so it can still apply on the frame its finger went down.
bool changesPhase(InputEventKind kind) { return isTouchEvent(kind) && kind != InputEventKind::Move; }

bool isDown(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
           touch.phase == TouchPhase::Stationary;
}

}  // namespace

ScriptedInputSource::ScriptedInputSource(InputScript script) : mScript(std::move(script)) {}

void ScriptedInputSource::produceFrame(std::int64_t frame, InputFrame& out) {
    if (frame <= mLastFrame) {
        Log::warning("[ScriptedInputSource] " + mScript.name + ": frame " + std::to_string(frame) +
                     " asked for after frame " + std::to_string(mLastFrame) + "; no new events");
    }
    mLastFrame = std::max(mLastFrame, frame);
    // Must come before the events apply, or a touch ended on this frame would be removed before
    // `out` ever showed it.
    retireLastFramesTouches();

    // Carried events are older than the newly due ones, so they go first. They are kept as
    // indexes, which stay valid when append() makes the event vector grow.
    std::vector<std::size_t> due = std::exchange(mCarried, {});
    for (; mNextEvent < mScript.events.size() && mScript.events[mNextEvent].frame <= mLastFrame; ++mNextEvent) {
        due.push_back(mNextEvent);
    }
    mSettled.clear();
    mWaiting.clear();
    for (std::size_t index : due) {
        // With down and up both on frame 5, the down shows Began and the up is carried. Frame 6
        // applies it and shows Ended, and frame 7 removes the touch.
        if (!apply(mScript.events[index], out)) mCarried.push_back(index);
    }
    out.touches = mTouches;
}

void ScriptedInputSource::retireLastFramesTouches() {
    // Erasing comes first, since the next line would turn an ended touch back into one that is
    // down.
    std::erase_if(mTouches, [](const Touch& t) { return !isDown(t); });
    for (Touch& touch : mTouches) touch.phase = TouchPhase::Stationary;
}

bool ScriptedInputSource::apply(const InputEvent& event, InputFrame& out) {
    switch (event.kind) {
    case InputEventKind::Back: out.backKeyDown = true; return true;
    case InputEventKind::Text: out.textSubmissions.push_back({event.name, event.text}); return true;
    case InputEventKind::Axis: out.setAxis(event.name, event.value); return true;
    default: break;
    }
    // A waiting finger holds back its moves as well, which keeps its events in file order. For
    // down, up, down, move on one frame, the last three wait; a frame later the up applies and the
    // other two wait again.
    if (contains(mWaiting, event.fingerId) || (changesPhase(event.kind) && contains(mSettled, event.fingerId))) {
        if (!contains(mWaiting, event.fingerId)) mWaiting.push_back(event.fingerId);
        return false;
    }
    applyTouch(event);
    return true;
}

void ScriptedInputSource::applyTouch(const InputEvent& event) {
    // Points into mTouches, so it must not be used after the push_back or erase_if below.
    Touch* touch = findDown(event.fingerId);
    if (event.kind == InputEventKind::Down) {
        if (touch) return warn(event, "is already down");
        mTouches.push_back({event.fingerId, TouchPhase::Began, event.position});
        mSettled.push_back(event.fingerId);
        return;
    }
    if (!touch) return warn(event, "is not down");
    switch (event.kind) {
    case InputEventKind::Move:
        touch->position = event.position;
        // Began stays Began, so a press is not lost to a move on the same frame.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        return;
    case InputEventKind::Up:
    case InputEventKind::Cancel:
        touch->phase = event.kind == InputEventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        mSettled.push_back(event.fingerId);
        return;
    case InputEventKind::Lost:
        std::erase_if(mTouches, [&](const Touch& t) { return t.fingerId == event.fingerId; });
        // The touch is gone, but its finger still counts as settled, so a new down on this frame
        // waits for the next.
        mSettled.push_back(event.fingerId);
        return;
    default: return;
    }
}

void ScriptedInputSource::warn(const InputEvent& event, std::string_view problem) const {
    Log::warning("[ScriptedInputSource] " + mScript.name + ":" + std::to_string(event.line) + ": " +
                 std::string(inputEventKeyword(event.kind)) + " of finger " + std::to_string(event.fingerId) +
                 ", which " + std::string(problem) + "; ignored");
}

Touch* ScriptedInputSource::findDown(int fingerId) {
    // A touch that ended on this frame is still listed, so the phase is checked too; a move right
    // after its up then gets the "is not down" warning.
    auto found = std::find_if(mTouches.begin(), mTouches.end(),
                              [&](const Touch& t) { return t.fingerId == fingerId && isDown(t); });
    return found != mTouches.end() ? &*found : nullptr;
}

}  // namespace engine
