// The rider's skill: what a tap does, the end of a skill, the skill panel.
#include "ball/rumblet.h"

#include "ball/ball_text.h"
#include "ball/rumblet_manager.h"
#include "ball/skill_table.h"
#include "core/effect_manager.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

// Turns a press into the rider's skill and tidies up when the shot ends. A press goes through
// updateSkill to touchSkill, which tries the push table first and its own switch second; frames
// without a press go to heldSkill. Work that takes time runs as a sequence, so a call here often
// only starts it. mSkillState ties these together, and endSkill takes back what a held skill left
// on, such as wings, scale or game speed.
constexpr int cSkillPanelTutorialStage = 1007;  // tutorial stages from here on show the panel
constexpr float cFunbariPower = 4.0f;

bool blockedByButtons(SkillType type) { return type == SkillType::Onetime || type == SkillType::Everytime; }

}  // namespace

bool Rumblet::isWaterSkill() const {
    // Without rider data the skill field is not looked at, and the answer is false.
    if (!mHasData) return false;
    switch (mData.skill) {
        case SkillID::Waterwalk:
        case SkillID::Icewalk:
        case SkillID::WaterBomb:
        case SkillID::WaterCrash:
            return true;
        default:
            return false;
    }
}

// Returns true when a press was taken by the skill or when the skill is Done, and false while
// there is still something to wait for.
bool Rumblet::updateSkill(bool pressed, bool pressing) {
    // For these two skill types a touch on the rotate or snap button is meant for the button.
    // Leaving here also skips heldSkill, so mSkillState stays as it was for that frame.
    if (blockedByButtons(RumbletManager::GetSkillType(mData.skill)) && mUI2D &&
        (mUI2D->isRotatePressed() || mUI2D->isSnapPressed())) {
        return false;
    }
    if (pressed) {
        if (mSequenceData) mSequenceData->addSkillNum();
        return touchSkill();
    }
    const SkillState next = heldSkill(pressing);
    // heldSkill may set Done itself and still return Ready or Active, as the spins do on the
    // ground. Testing mSkillState before storing next keeps that Done from being overwritten.
    if (mSkillState == SkillState::Done) return true;
    setSkillState(next);
    return false;
}

// Returns false if the press had no effect: an unlisted skill, or Funbari while the ball is not
// falling.
bool Rumblet::touchSkill() {
    const SkillID skill = mData.skill;
    const int level = mData.skillLevel;
    if (const SkillTable::Push* row = SkillTable::findPush(skill)) {
        // While such a skill is still Active a further press is taken but gives no second push.
        if (row->run == SkillTable::Run::ShotKeepActive && mSkillState == SkillState::Active) return true;
        const engine::Vector3 push = SkillTable::pushOf(*row, level);
        if (row->run == SkillTable::Run::Fly) {
            startSkillSequence(seq_SkillFly(push), "seq_SkillFly");
        } else {
            startPush(push, SkillTable::torqueOf(*row, mData.size), row->run == SkillTable::Run::ShotKeepActive);
            // Both sequences begin by waiting cSkillReactWait, so the blast comes at about the
            // moment the push is released.
            if (row->run == SkillTable::Run::ShotAndDelayedBomb) startSkillSequence(seq_DelayedBomb(), "seq_DelayedBomb");
        }
        if (mSequenceData && row->count == SkillTable::Count::Dash) mSequenceData->addSkillNumD();
        if (mSequenceData && row->count == SkillTable::Count::Glide) mSequenceData->addSkillNumG();
        return true;
    }
    switch (skill) {
        case SkillID::Bomb:
        case SkillID::WaterBomb:
            // Bounced before the blast holds the ball, or the blast would
            // give back the velocity from before the bounce.
            if (level >= 2 && mBody) {
                engine::Vector3 v = mBody->velocity();
                // The cap limits the bounce, not the fall. With a level factor of 1, falling at 3
                // bounces up at 3, while falling at 10 bounces up at only 4.
                v.y = std::min(-v.y, 4.0f * SkillTable::levelFactor(SkillTable::LevelRow::BombBounce, level));
                mBody->setVelocity(v);
            }
            startSkillSequence(seq_SkillBomb(), "seq_SkillBomb");
            return true;
        case SkillID::Dossun:
        case SkillID::WaterCrash:
        case SkillID::DossunBomb: {
            const engine::Vector3 push = SkillTable::dossunPush(level);
            // A level with no push starts no shot sequence, so the ball is not held; DossunBomb
            // still gets its blast below.
            if (push != engine::Vector3(0.0f)) startPush(push, 0.0f, false);
            if (skill == SkillID::DossunBomb) startSkillSequence(seq_DelayedBomb(), "seq_DelayedBomb");
            return true;
        }
        case SkillID::Funbari: {
            // Only a falling ball can bounce. This also guarantees that -v.y below is positive.
            if (!mBody || mBody->velocity().y >= 0.0f) return false;
            engine::Vector3 v = mBody->velocity();
            v.y = std::min(-v.y, cFunbariPower * SkillTable::levelFactor(SkillTable::LevelRow::Dash, level));
            mBody->setVelocity(v);
            playSE(SoundEffect::Jump00);
            // No sequence runs for this skill, so nothing later would mark it as spent.
            setSkillState(SkillState::Done);
            if (mWorld && mWorld->getEffect()) mWorld->getEffect()->emit(EffectKind::JumpPink, getPos());
            reportSkill("bounce up at " + shownNumber(v.y));
            return true;
        }
        case SkillID::Collection:
            playSE(SoundEffect::Collection);
            startSkillSequence(seq_SkillCollect(), "seq_SkillCollect");
            // Spent at once, although the gathering goes on; seq_SkillCollect itself never touches
            // the state.
            setSkillState(SkillState::Done);
            return true;
        default:
            return false;
    }
}

void Rumblet::startPush(engine::Vector3 push, float torque, bool keepActive) {
    startSkillSequence(seq_SkillShot(push, torque, keepActive), "seq_SkillShot");
}

void Rumblet::startSkillSequence(engine::Sequence sequence, const char* name) {
    (void)startSequence(std::move(sequence), name);
}

// Called from onExitShoot, whatever state comes next. Only Active turns into Done; the visible
// leftovers are cleared by skill, even if it was not in use.
void Rumblet::endSkill() {
    if (mSkillState == SkillState::Active) setSkillState(SkillState::Done);
    switch (mData.skill) {
        case SkillID::Glide:
        case SkillID::Dive:
            if (mUICH) mUICH->setWingVisible(false, *this);
            break;
        case SkillID::Parachute:
            if (mUICH) mUICH->hideSkillParachute();
            break;
        // Set outright, because heldSkill only eases the scale and may have been cut off halfway.
        case SkillID::Shrink: transform().setLocalScale(engine::Vector3(1.0f)); break;
        case SkillID::Speedup: setSkillTimeScale(1.0f); break;
        default: break;
    }
    if (mUI2D) mUI2D->hideSkillInGame();
}

// mSkillTimeScale remembers that this ball changed the game speed. A reset to 1 without that mark
// does nothing, so a speed set elsewhere survives both the per-frame calls from heldSkill and
// onDisable.
void Rumblet::setSkillTimeScale(float scale) {
    if (scale == 1.0f && !mSkillTimeScale) return;
    // Compared before the new value is stored, so holding the skill logs one line and not one per
    // frame.
    if (engine::Time::timeScale() != scale) reportSkill("time scale " + shownNumber(scale));
    engine::Time::setTimeScale(scale);
    mSkillTimeScale = scale != 1.0f;
}

// A ball that goes while its skill holds the game fast would leave it fast.
void Rumblet::onDisable() { setSkillTimeScale(1.0f); }

void Rumblet::setSkillState(SkillState state) {
    // Held skills store the same state frame after frame; leaving early keeps the log to real
    // changes.
    if (state == mSkillState) return;
    mSkillState = state;
    if (state != SkillState::Ready) reportSkill(std::string(enumName(state)));
}

void Rumblet::reportSkill(std::string_view text) const {
    engine::Log::info("[Rumblet] skill " + std::string(enumName(mData.skill)) + ": " + std::string(text));
}

void Rumblet::checkShowSkillInGame() {
    if (!mHasData || !mUI2D) return;
    // On tutorial stages the panel waits for the stage that teaches skills: 1006 shows none, 1007
    // does.
    if (mWorld && mWorld->isTutorialStage() && mWorld->getStageID() < cSkillPanelTutorialStage) return;
    const SkillType type = RumbletManager::GetSkillType(mData.skill);
    if (type == SkillType::Onetime || type == SkillType::Everytime) mUI2D->showSkillInGame(mData.skill, type);
}

}  // namespace tw
