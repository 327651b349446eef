/*
 * Drives the world's current ball through a list of recorded shots, one after another. begin()
 * starts a coroutine that, for each track, swaps in the character, waits, aims and shoots, then
 * looks once a frame until the ball's state is Replay. World and ball are held by Ref and tested
 * again after the waits, since either can go while the coroutine sleeps.
 */
#include "ball/replay_manager.h"

#include "ball/ball_text.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "stage/sequence_data.h"

#include <string>

namespace tw {

void ReplayManager::report(std::string_view text) { engine::Log::info("[ReplayManager] " + std::string(text)); }

void ReplayManager::begin(World& world) {
    stopSequence(mPlayback);
    mPlayback = startSequence(playTracks(engine::Ref<World>(&world)), "playTracks");
}

engine::Sequence ReplayManager::playTracks(engine::Ref<World> world) {
    for (std::size_t i = 0; i < mTracks.size() && world; ++i) {
        // A copy: the list may change while the shot rolls.
        const ReplayTrack track = mTracks[i];
        const std::string name = "track " + std::to_string(i + 1);
        SequenceData* data = world->getSequenceData();
        const CharaRecord* record = data ? data->getOwned(track.rumbletID) : nullptr;
        RumbletManager* manager = world->getRumbletManager();
        // The record is null for a character the player does not own, and changeRumblet() is then
        // not called at all. A skipped track has no wait, so the next one is tried at once.
        Rumblet* swapped = record && manager ? manager->changeRumblet(record, track.decorID) : nullptr;
        if (!swapped) {
            engine::Log::warning("[ReplayManager] " + name + ": no ball for " + std::string(enumName(track.rumbletID)) +
                                 (record ? "" : ", not owned") + "; the track is skipped");
            continue;
        }
        world->rebindPip(swapped);
        report(name + ": " + std::string(enumName(track.rumbletID)));
        co_await engine::wait::seconds(cShotWait);

        // Asked for afresh after the wait: the ball swapped in before it may have been replaced or
        // destroyed.
        engine::Ref<Rumblet> ball(world ? world->getRumblet() : nullptr);
        if (!ball) {
            engine::Log::warning("[ReplayManager] " + name + ": the ball is gone before its shot; playback ends");
            co_return;
        }
        ball->setShootRotate(track.rotation);
        ball->readyAndShoot(track.power);
        report(name + ": shot, power " + shownNumber(track.power));
        const float shotTime = engine::Time::time();
        // An empty list counts as already seen, which keeps front() below from being called on it.
        // With a first keyframe at 0.5, the line comes on the first frame at least 0.5 seconds
        // after the shot, and not at all if the ball rests earlier.
        bool skillTimeSeen = track.keyframes.empty();
        while (!ball->isCharaState(CharaState::Replay)) {
            if (!skillTimeSeen && engine::Time::time() - shotTime >= track.keyframes.front().time) {
                skillTimeSeen = true;
                report(name + ": skill time (" +
                       std::string(enumName(RumbletManager::GetSkillType(track.skill))) + ")");
            }
            co_await engine::wait::frame();
            if (!ball) {
                engine::Log::warning("[ReplayManager] " + name + ": the ball is gone before it rests; playback ends");
                co_return;
            }
        }
        report(name + ": rest");
        co_await engine::wait::frame();
    }
}

}  // namespace tw
