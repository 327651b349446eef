/*
 * Turns recorded audio calls into the one-line text used for traces. AudioRecord::line() starts
 * with the call's word and its name, then appends just the fields that this kind of call fills in,
 * so unused fields of a record never show.
 */
#include "engine/audio/audio_record.h"

#include "engine/base/format.h"

namespace engine {
namespace {

// As every other number of the trace: the one formatter's float text.
std::string number(float value) { return format("{0}", value); }

// Brings its own leading space, so a call without a playback leaves no gap: "volume Jump00 0.5"
// against "volume Jump00 #3 0.5".
std::string handle(std::uint32_t playback) {
    return playback == 0 ? std::string() : " #" + std::to_string(playback);
}

}  // namespace

std::string_view audioCallName(AudioCall call) {
    switch (call) {
    case AudioCall::Play: return "play";
    case AudioCall::Stop: return "stop";
    case AudioCall::Pitch: return "pitch";
    case AudioCall::Volume: return "volume";
    case AudioCall::CategoryVolume: return "category";
    case AudioCall::AddCueSheet: return "add";
    case AudioCall::RemoveCueSheet: return "remove";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "?";
}

std::string AudioRecord::line() const {
    std::string text(audioCallName(call));
    text += ' ';
    text += name;
    switch (call) {
    case AudioCall::Play:
        text += handle(playback) + " sheet=" + cueSheet + " volume=" + number(volume) + " pitch=" + number(pitch);
        break;
    case AudioCall::Stop: text += handle(playback); break;
    case AudioCall::Pitch: text += handle(playback) + ' ' + number(pitch); break;
    case AudioCall::Volume: text += handle(playback) + ' ' + number(volume); break;
    case AudioCall::CategoryVolume: text += " volume=" + number(volume); break;
    case AudioCall::AddCueSheet: text += ' ' + acbFile + ' ' + awbFile; break;
    case AudioCall::RemoveCueSheet: break;
    }
    return text;
}

}  // namespace engine
