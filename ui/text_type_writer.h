#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "ui/text_reveal.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace tw {

class AudioManager;

// Types a text on the label of its own object, letter by letter with the
// talk sound, and takes no input: the caller moves on, and stopTalking
// completes the text at once. Silent without "_Audio".
class TextTypeWriter : public engine::Component {
public:
    // Does not stop a reveal still running: give a new text after the last
    // one ended or after stopTalking.
    void startTalk(std::string text);
    // On a writer never started, nothing.
    void stopTalking();

protected:
    void awake() override;

private:
    engine::Sequence seq_TypeText();
    void show(const std::string& text);
    void complete();

    engine::Ref<engine::TextLabel> mLabel;
    engine::SequenceHandle mRoutine;
    std::string mText;
    engine::Ref<AudioManager> mAudio;
    bool mStarted = false;
};

}  // namespace tw
