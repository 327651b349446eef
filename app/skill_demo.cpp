/*
 * Plays a series of shots, one per entry of mCharacters, then replays the first few. start()
 * launches the coroutine seq_Play, which loads the characters, then swaps in, aims and shoots each
 * in turn, waiting for the ball to idle in between. Each shot is also noted as a ReplayTrack, and
 * those notes feed the replay at the end.
 */
#include "app/skill_demo.h"

#include "ball/replay_manager.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <string>

namespace app {

void SkillDemo::start() { (void)startSequence(seq_Play(), "seq_Play"); }

engine::Sequence SkillDemo::seq_Play() {
    engine::Ref<tw::World> world(tw::GameUtility::findComponent<tw::World>(sceneObject().manager(), "_World"));
    if (!world) co_return;
    // Asks the world for its ball on each check instead of holding a pointer, because the loop
    // below swaps the ball for every shot.
    const auto resting = [world] {
        return world && world->getRumblet() && world->getRumblet()->isCharaState(tw::CharaState::Idle);
    };
    co_await engine::wait::until(resting);
    tw::RumbletManager* manager = world->getRumbletManager();
    if (!manager) co_return;
    for (tw::RumbletID id : mCharacters) (void)manager->loadRumbletObj(id);
    // The loads are all requested first and awaited together, so changeRumblet below finds its
    // character present. An empty mCharacters passes at once.
    co_await engine::wait::until([manager, this] {
        return std::all_of(mCharacters.begin(), mCharacters.end(), [manager](tw::RumbletID id) {
            return manager->hasRumbletObj(id);
        });
    });

    std::vector<tw::ReplayTrack> shots;
    for (std::size_t i = 0; i < mCharacters.size(); ++i) {
        co_await engine::wait::until(resting);
        co_await engine::wait::seconds(mRestPause);
        if (!world) co_return;
        tw::CharaRecord record = tw::RumbletManager::GetData(mCharacters[i]);
        // mSkills, mLevels and mYaws run parallel to mCharacters and may be shorter. With three
        // characters and one skill, shots 2 and 3 keep the skill from their own record, as does an
        // Invalid entry.
        if (i < mSkills.size() && mSkills[i] != tw::SkillID::Invalid) record.skill = mSkills[i];
        if (i < mLevels.size()) record.skillLevel = mLevels[i];
        tw::Rumblet* ball = manager->changeRumblet(&record, tw::DecorID::Invalid);
        if (!ball) co_return;
        // Needed before the next wait, since `resting` reads the ball through the world.
        world->rebindPip(ball);
        const engine::Quaternion heading =
            engine::angleAxis(i < mYaws.size() ? mYaws[i] : 0.0f, engine::Vector3(0, 1, 0));
        ball->setShootRotate(heading);
        engine::Log::info("[SkillDemo] shot " + std::to_string(i + 1) + ": " + std::string(enumName(record.id)) +
                          " with " + std::string(enumName(record.skill)) + " at level " +
                          std::to_string(record.skillLevel));
        ball->readyAndShoot(mPower);
        world->getSequenceData()->addStamina(tw::FruitKind::Apple);  // the shot's fruit back
        tw::ReplayTrack shot;
        shot.rumbletID = record.id;
        shot.power = mPower;
        shot.rotation = heading;
        shot.skill = record.skill;
        shots.push_back(shot);
    }

    co_await engine::wait::until(resting);
    if (!world) co_return;
    world->startReplaymode();
    tw::ReplayManager* replay = world->getReplay();
    if (!replay) co_return;
    // Only ever shortens the list: of 5 shots, mReplayTracks 3 keeps the first 3, 9 keeps all 5,
    // and a negative value counts as 0.
    shots.resize(std::min<std::size_t>(shots.size(), std::size_t(std::max(mReplayTracks, 0))));
    replay->tracks() = shots;
    engine::Log::info("[SkillDemo] replay of the first " + std::to_string(shots.size()) + " shots");
    replay->begin(*world);
}

void SkillDemo::describe(engine::FieldRegistrar<SkillDemo>& r) {
    r.field("mCharacters", &SkillDemo::mCharacters)
        .field("mSkills", &SkillDemo::mSkills)
        .field("mLevels", &SkillDemo::mLevels)
        .field("mYaws", &SkillDemo::mYaws)
        .field("mPower", &SkillDemo::mPower)
        .field("mRestPause", &SkillDemo::mRestPause)
        .field("mReplayTracks", &SkillDemo::mReplayTracks);
}

}  // namespace app
