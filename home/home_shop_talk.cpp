/*
 * Turns the talk window's lines and questions into steps a sequence can await: each hands its
 * message to the window, then waits until the window is done.
 */
#include "home/home_stage.h"

#include "engine/sequence/wait.h"
#include "ui/ui_manager_window.h"

namespace tw {

// Without a talk window each step ends at once: nothing could finish it.

engine::Sequence HomeStage::seq_Talk(int messageId) {
    if (!mUiWindow) co_return;
    mUiWindow->talk(messageId);
    co_await engine::wait::whilst([this] { return isTalking(); });
}

engine::Sequence HomeStage::seq_Talk(std::vector<int> messageIds) {
    // Each line ends before the next is handed over; an empty list ends at once.
    for (int id : messageIds) co_await seq_Talk(id);
}

engine::Sequence HomeStage::seq_Ask(int messageId, std::vector<int> answerIds) {
    if (!mUiWindow) co_return;
    mUiWindow->ask(messageId, answerIds);
    co_await engine::wait::whilst([this] { return isAsking(); });
}

engine::Sequence HomeStage::seq_EmoteTalk(int messageId, int expression) {
    // Comes before the line, as seq_Talk returns only when the talk is over.
    emote(0, expression);
    co_await seq_Talk(messageId);
}

}  // namespace tw
