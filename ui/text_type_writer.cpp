/*
 * Reveals a text on a label through a timed sequence that takes its steps from TextReveal.
 * startTalk stores the text before the sequence reads it. Both the natural end and an early
 * stopTalking pass through complete, which shows the whole text and logs it.
 */
#include "ui/text_type_writer.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/quoted_text.h"
#include "engine/ui/text_label.h"

#include <utility>

namespace tw {

void TextTypeWriter::awake() {
    mLabel = getComponent<engine::TextLabel>();
    if (!mLabel) engine::Log::warning("[TextTypeWriter] " + sceneObject().name() + " has no text label");
    mAudio = GameUtility::findComponent<AudioManager>(sceneObject().manager(), "_Audio");
}

void TextTypeWriter::startTalk(std::string text) {
    mText = std::move(text);
    mStarted = true;
    mRoutine = startSequence(seq_TypeText(), "seq_TypeText");
}

void TextTypeWriter::stopTalking() {
    if (!mStarted) return;
    // Read before the handle is cleared: a reveal that already finished has logged its text, so
    // only the label is set again.
    const bool running = !mRoutine.isDone();
    stopSequence(mRoutine);
    mRoutine = {};
    if (running) {
        complete();
    } else {
        show(mText);
    }
}

engine::Sequence TextTypeWriter::seq_TypeText() {
    const TextReveal reveal(mText);
    const std::size_t n = reveal.length();
    // examine needs an index below the length, so an empty text ends here.
    if (n == 0) {
        complete();
        co_return;
    }
    // For "abc" the steps show nothing, "a" and "ab"; complete then adds the last letter.
    for (std::size_t i = 0;;) {
        const TextReveal::Step step = reveal.examine(i);
        if (step.unclosedTag) {
            engine::Log::warning("[TextTypeWriter] " + sceneObject().name() + ": a tag is never closed in " +
                                 engine::quoted(mText) + "; shown whole");
        }
        i = step.index;
        show(reveal.shown(i));
        if (i % 2 == 0 && mAudio) mAudio->playSE(SoundEffect::Talk);
        co_await engine::wait::seconds(step.wait);
        if (++i >= n) break;
    }
    complete();
}

void TextTypeWriter::show(const std::string& text) {
    if (engine::TextLabel* label = mLabel.get()) label->setText(text);
}

void TextTypeWriter::complete() {
    show(mText);
    engine::Log::info("[TextTypeWriter] " + sceneObject().name() + " shows " + engine::quoted(mText));
}

}  // namespace tw
