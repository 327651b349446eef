/*
 * Drives ToyBase through a small subclass whose bind answer each test picks. A bind that is
 * accepted reaches onBind and registers the toy with the manager; the toy then refuses further
 * binds until releaseAllToy() frees it. The tests call startBind directly, and those about moves
 * advance by physics steps rather than frames, since the sequence moves the ball on those.
 */
#include "toys/toy_base.h"

#include "engine/base/time.h"
#include "tests/toys/toy_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;

// Answers every bind with `answer`, counts binds and notes its releases.
class AnswerToy : public ToyBase {
public:
    ToyState answer = ToyState::None;
    int binds = 0;
    std::vector<std::string>* releases = nullptr;

    Rumblet* heldBall() const { return mRumblet.get(); }
    AudioManager* heldAudio() const { return mAudio.get(); }
    void release() override {
        ToyBase::release();
        if (releases) releases->push_back(sceneObject().name());
    }
    void sound(SoundEffect se) { playToySE(se); }
    engine::SequenceHandle move(engine::Vector3 from, engine::Vector3 to, float duration) {
        return startSequence(seq_MoveRumblet(from, to, duration, 200.0f));
    }

protected:
    ToyState onBind(int, int) override {
        ++binds;
        return answer;
    }
};

class ToyBaseTest : public testing::ToySceneTest {
protected:
    AnswerToy& toy(const std::string& name, ToyState answer = ToyState::None) {
        AnswerToy& made = scenes.createObject(name).addComponent<AnswerToy>();
        made.answer = answer;
        made.releases = &releases;
        return made;
    }
    // Steps frames until one more physics step has run.
    void stepFixed() {
        // A 1/60 s frame is shorter than the 0.02 s physics step, so some frames run no step. The
        // exact clock changes only when one does, which lets the loop stop after a single step.
        const double before = engine::Time::clock().fixedTimeExact();
        while (engine::Time::clock().fixedTimeExact() == before) engine.step();
    }

    std::vector<std::string> releases;
};

TEST_F(ToyBaseTest, ASecondBindIsRefusedWithoutRegisteringOrTakingTheNewBall) {
    AnswerToy& lift = toy("Lift", ToyState::Lift);
    Rumblet& other = *scenes.instantiate(*engine.library().getTemplate("Pip"), {.name = "Pip2"})->getComponent<Rumblet>();

    EXPECT_EQ(lift.startBind(*ball, -1, -1), ToyState::Lift);
    // A refusal returns None, the same answer as a toy that lets the ball go, so the counts and
    // the held ball below are what tell the two apart.
    EXPECT_EQ(lift.startBind(other, -1, -1), ToyState::None);

    EXPECT_EQ(lift.binds, 1);
    EXPECT_EQ(manager().registeredCount(), 1);
    EXPECT_EQ(lift.heldBall(), ball);
    EXPECT_EQ(lift.heldAudio(), ball->getAudio());
}

TEST_F(ToyBaseTest, AToyThatLetsTheBallGoStaysBoundForTheShotAndBindsAgainAfterTheRest) {
    AnswerToy& pad = toy("Pad");
    EXPECT_EQ(pad.startBind(*ball, -1, -1), ToyState::None);
    EXPECT_TRUE(pad.isBound());
    // The pad answered None to the first bind yet stays bound, so this None is a refusal and binds
    // stays at 1.
    EXPECT_EQ(pad.startBind(*ball, -1, -1), ToyState::None);
    EXPECT_EQ(pad.binds, 1);

    manager().releaseAllToy();
    EXPECT_FALSE(pad.isBound());
    pad.startBind(*ball, -1, -1);
    EXPECT_EQ(pad.binds, 2);
    // One and not two: the release took the first registration off the list.
    EXPECT_EQ(manager().registeredCount(), 1);
}

TEST_F(ToyBaseTest, TheRestReleasesInRegistrationOrderSkipsADestroyedToyAndEmptiesTheList) {
    for (const char* name : {"A", "B", "C"}) toy(name).startBind(*ball, -1, -1);
    // B goes while still registered, so the manager has to pass over it and go on to C.
    scenes.destroy(*scenes.findObject("B"));

    manager().releaseAllToy();
    EXPECT_THAT(releases, ElementsAre("A", "C"));
    EXPECT_EQ(manager().registeredCount(), 0);

    manager().releaseAllToy();  // nothing new: nothing released
    EXPECT_THAT(releases, ElementsAre("A", "C"));

    toy("D").startBind(*ball, -1, -1);  // after a rest: freed at the next one only
    manager().releaseAllToy();
    manager().releaseAllToy();
    EXPECT_THAT(releases, ElementsAre("A", "C", "D"));
}

TEST_F(ToyBaseTest, ABallWithoutAFieldObjectManagerIsStillTakenWithOneWarning) {
    scenes.destroy(*scenes.findObject("_World"));
    // Made without a World, this ball never found a sound player either.
    Rumblet& stray = *scenes.instantiate(*engine.library().getTemplate("Pip"), {.name = "Pip2"})->getComponent<Rumblet>();
    AnswerToy& lift = toy("Lift", ToyState::Lift);
    // Without a manager or a sound player the bind still gives the toy's own answer; the later
    // sound is dropped without effect.
    EXPECT_EQ(lift.startBind(stray, -1, -1), ToyState::Lift);
    EXPECT_TRUE(log.contains("[ToyBase] Lift found no field object manager to release it"));
    lift.sound(SoundEffect::Tube);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ToyBaseTest, SoundsGoThroughTheBallsPlayerAndStopWhenItHasGone) {
    AnswerToy& lift = toy("Lift", ToyState::Lift);
    lift.startBind(*ball, -1, -1);
    lift.sound(SoundEffect::Tube);
    EXPECT_EQ(played("Tube"), 1);

    // played() above has already taken the first sound from the record, so an empty record shows
    // that the second call added none.
    scenes.destroy(*scenes.findObject("_Audio"));
    lift.sound(SoundEffect::Tube);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ToyBaseTest, MoveStartsAtFromLandsOnToOnceTimePassesAndWaitsOnceMoreAtExactlyTheEnd) {
    AnswerToy& lift = toy("Lift", ToyState::Lift);
    lift.startBind(*ball, -1, -1);
    const engine::Vector3 from(0.0f, 0.0f, 0.0f);
    const engine::Vector3 to(0.0f, 2.0f, 4.0f);
    // Two physics steps long, from time 0: the second step is exactly t = 1.
    engine::SequenceHandle move = lift.move(from, to, 2.0f * engine::Time::fixedDeltaTime());
    EXPECT_EQ(ball->getPos(), from);

    stepFixed();
    EXPECT_EQ(ball->getPos(), engine::Vector3(0.0f, 1.0f, 2.0f));
    stepFixed();
    EXPECT_EQ(ball->getPos(), to);
    // The ball has landed at exactly t = 1, but the move ends only at a step past the end, so the
    // handle turns done one step later.
    EXPECT_FALSE(move.isDone());
    stepFixed();
    EXPECT_EQ(ball->getPos(), to);
    EXPECT_TRUE(move.isDone());
}

TEST_F(ToyBaseTest, ABallDestroyedWhileCarriedEndsTheMoveAtItsNextStep) {
    AnswerToy& lift = toy("Lift", ToyState::Lift);
    lift.startBind(*ball, -1, -1);
    engine::SequenceHandle move = lift.move(engine::Vector3(0.0f), engine::Vector3(0.0f, 5.0f, 0.0f), 1.0f);
    ball->destroy();
    // The full move would take about 50 physics steps; one is enough here, because the sequence
    // stops when it finds the ball gone.
    stepFixed();
    EXPECT_TRUE(move.isDone());
}

}  // namespace
}  // namespace tw
