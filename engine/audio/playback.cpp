/*
 * Forwards each call to the kit together with the handle itself, whose id, slot and epoch let the
 * kit tell whether it still names a live playback. Without a kit, calls do nothing and isPlaying()
 * is false.
 */
#include "engine/audio/playback.h"

#include "engine/audio/audio_kit.h"

namespace engine {

Playback::Playback(AudioKit& kit, std::uint32_t id, int slot, std::uint32_t epoch)
    : mKit(&kit), mId(id), mSlot(slot), mEpoch(epoch) {}

bool Playback::isPlaying() const {
    AudioKit* kit = mKit.get();
    return kit && kit->isPlaying(*this);
}

void Playback::stop() {
    if (AudioKit* kit = mKit.get()) kit->stop(*this);
}

void Playback::setVolume(float volume) {
    if (AudioKit* kit = mKit.get()) kit->setVolume(*this, volume);
}

void Playback::setPitch(float pitch) {
    if (AudioKit* kit = mKit.get()) kit->setPitch(*this, pitch);
}

void Playback::place(Vector3 position) {
    if (AudioKit* kit = mKit.get()) kit->place(*this, position);
}

}  // namespace engine
