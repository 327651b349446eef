/*
 * Drives the ball's contact handling by hand and checks the resulting state, counts, sounds and
 * log lines. Solid surfaces go through the fixture's hit(), which sets a velocity and calls the
 * collision handler directly, so no physics step runs between the push and the first check.
 * Trigger boxes are placed at the ball's own position and met by calling touchOverlaps(). A test
 * must call ready() first, since it loads the stage, waits for the ball to idle and clears the
 * sounds. Where time matters, the test steps the engine itself.
 */
#include "stage/field_obj_manager.h"
#include "stage/goal_star.h"
#include "tests/integration/rumblet_fixture.h"
#include "toys/block_wall.h"
#include "toys/toy_base.h"

namespace tw::testing {
namespace {

const engine::Vector3 cPad{30.0f, 0.0f, -30.0f};  // clear of the demo's own objects

using RumbletContactsTest = RumbletPlayTest;

// A landing counts when the ball leaves the surface at 1.2 or more along its
// normal: reflectors count bounces, four lose the ball, any other landing
// resets the count; a softer one plays and counts nothing.
TEST_F(RumbletContactsTest, FourReflectorBouncesLoseTheBallAndAnyOtherLandingResetsTheCount) {
    Rumblet& b = ready();
    engine::SceneObject& reflector = box("Reflector", "Reflector", 10, cPad, {4, 1, 4});
    engine::SceneObject& plain = box("Plain", "", 9, cPad + engine::Vector3(10, 0, 0), {4, 1, 4});
    world()->setMovingGimmick(30.0f);  // no stop by speed between the hits
    b.setCharaState(CharaState::Shoot);
    struct Hit {
        engine::SceneObject* surface;
        float speed;
        int count;
        const char* sound;  // nullptr: none
    };
    // The count carries over from row to row, so the order matters: 1, 2, reset to 0, 1, still 1
    // at speed 1.1, 2 at exactly 1.2, then 3. The -2 row counts too, so the size of the speed
    // along the normal decides, not its sign.
    for (const Hit& h : {Hit{&reflector, 3, 1, "Jump01"}, Hit{&reflector, -2, 2, "Jump01"}, Hit{&plain, 3, 0, "Jump00"},
                         Hit{&reflector, 3, 1, "Jump01"}, Hit{&reflector, 1.1f, 1, nullptr},
                         Hit{&reflector, 1.2f, 2, "Jump01"}, Hit{&reflector, 3, 3, "Jump01"}}) {
        SCOPED_TRACE(::testing::Message() << h.surface->name() << " " << h.speed);
        clearSounds();
        hit(b, *h.surface, {2.0f, h.speed, 0.0f});
        EXPECT_EQ(b.getBounceCount(), h.count);
        EXPECT_EQ(b.isHitInStep(), h.sound != nullptr);
        if (h.sound) {
            EXPECT_TRUE(played(h.sound));
        } else {
            EXPECT_FALSE(played("Jump01"));
        }
        // The body is fixed so that the two steps don't carry the ball into other contacts; the
        // next hit() releases it again.
        b.fixRigidBody();
        step(2);  // a physics step clears the hit flag
        EXPECT_FALSE(b.isHitInStep());
    }
    // The rows end with a count of three, so this is the fourth bounce, the one that loses the
    // ball.
    hit(b, reflector, {0, 3, 0});
    EXPECT_TRUE(b.isCharaState(CharaState::Hell));
}

TEST_F(RumbletContactsTest, LandingsCountOnlyInShootAndAWaterSkillSkipsOnWaterAsABounce) {
    struct Case {
        SkillID skill;
        CharaState state;
        int count;
        const char* sound;
    };
    // All four hits leave the water at 3, well over the landing limit. Waterwalk and Icewalk count
    // a bounce, each with its own sound, Dash gets the ordinary landing with a count of 0, and in
    // Idle the same hit does nothing at all.
    for (const Case& c : {Case{SkillID::Waterwalk, CharaState::Shoot, 1, "WaterDrop"},
                          Case{SkillID::Icewalk, CharaState::Shoot, 1, "Rumbball"},
                          Case{SkillID::Dash, CharaState::Shoot, 0, "Jump00"},
                          Case{SkillID::Waterwalk, CharaState::Idle, 0, nullptr}}) {
        SCOPED_TRACE(enumName(c.skill));
        Rumblet& b = ready();
        // The record is a local copy, so the changed skill reaches the ball only through
        // setRumbletData().
        CharaRecord record = b.getRumbletData();
        record.skill = c.skill;
        b.setRumbletData(record);
        engine::SceneObject& water = box("Lake", "Water", 4, cPad, {4, 1, 4});
        b.setCharaState(c.state);
        hit(b, water, {0, 3, 0});
        EXPECT_EQ(b.getBounceCount(), c.count);
        if (c.sound) {
            EXPECT_TRUE(played(c.sound));
        }
        EXPECT_EQ(b.isHitInStep(), c.sound != nullptr);
    }
}

TEST_F(RumbletContactsTest, ALessBounceSurfaceHalvesTheSpeedAlongItsNormalFacingEitherWay) {
    for (const engine::Vector3 normal : {engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0)}) {
        SCOPED_TRACE(normal.y);
        Rumblet& b = ready();
        engine::SceneObject& pad = box("Soft", "LessBounce", 9, cPad, {4, 1, 4});
        b.setCharaState(CharaState::Shoot);
        // Only the part along the normal changes: 6 becomes 3 while 4 and -2 stay. With the normal
        // pointing down that part is -6 and must be halved just the same. The velocity is read
        // before any step, so gravity can't disturb the exact comparison.
        hit(b, pad, {4, 6, -2}, normal);
        EXPECT_EQ(b.getBody()->velocity(), engine::Vector3(4, 3, -2));
    }
}

TEST_F(RumbletContactsTest, ABankerStopsTheBallOnlyAfterHalfASecondAndNeverABouncyOneAboveLevelOne) {
    struct Case {
        float inShoot;  // seconds before the contact
        SkillID skill;
        int level;
        bool stops;
    };
    // The first two rows differ only in time, 0.3 and 0.6 seconds, and so lie on either side of
    // the half second. The last two differ only in level: Bouncy 1 is still stopped, Bouncy 2 is
    // not.
    for (const Case& c : {Case{0.3f, SkillID::Dash, 1, false}, Case{0.6f, SkillID::Dash, 1, true},
                          Case{0.6f, SkillID::Bouncy, 1, true}, Case{0.6f, SkillID::Bouncy, 2, false}}) {
        SCOPED_TRACE(::testing::Message() << c.inShoot << " " << enumName(c.skill) << c.level);
        Rumblet& b = ready();
        CharaRecord record = b.getRumbletData();
        record.skill = c.skill;
        record.skillLevel = c.level;
        b.setRumbletData(record);
        engine::SceneObject& banker = box("Banker", "Banker", 10, cPad, {4, 1, 4});
        world()->setMovingGimmick(5.0f);  // keeps the roll from stopping by itself
        // The roll comes before the wait because the time is counted from entering Shoot.
        roll(b, {3, 0, 0});
        stepSeconds(c.inShoot);
        // The normal points along -x, against the motion, as for a wall met head on.
        hit(b, banker, {3, 0, 0}, {-1, 0, 0});
        EXPECT_EQ(b.isCharaState(CharaState::Idle), c.stops);
        EXPECT_EQ(played("Banker"), c.stops);
    }
}

TEST_F(RumbletContactsTest, ADamageSurfaceLosesTheBallInAnyState) {
    Rumblet& b = ready();
    engine::SceneObject& spikes = box("Spikes", "Damage", 10, cPad, {4, 1, 4});
    // The ball is still idle and the speed of 0.1 is far below the landing limit, so neither the
    // state nor a hard landing can be what loses it.
    hit(b, spikes, {0, 0.1f, 0});
    EXPECT_TRUE(b.isCharaState(CharaState::Hell));
    EXPECT_TRUE(played("Hell"));
}

TEST_F(RumbletContactsTest, ItemsAreTakenOnlyInShootAndEachTagCountsItsOwnWay) {
    Rumblet& b = ready();
    engine::SceneObject& candy = box("Candy", "ItemCandy", 11, b.getPos(), {1, 1, 1}, true);
    b.touchOverlaps();  // at rest: nothing is taken
    EXPECT_FALSE(candy.isDestroyed());
    b.setCharaState(CharaState::Shoot);
    // The candy already overlapped the ball during the first call; only the state has changed, so
    // Shoot is what lets it be taken.
    b.touchOverlaps();
    EXPECT_TRUE(candy.isDestroyed());
    EXPECT_EQ(progress().getCandyNum(), 1);
    EXPECT_TRUE(played("Pick"));

    box("Present", "ItemSpecial", 11, b.getPos(), {1, 1, 1}, true);
    box("Pumpkin", "ItemPumpkin", 11, b.getPos(), {1, 1, 1}, true);
    // Both totals are read before the touch, as the checks compare against them. One call then
    // meets both boxes: the event items reach 2, but only the pumpkin adds a fruit.
    const int stamina = progress().getStamina();
    const int fruits = progress().getFruitsNum();
    b.touchOverlaps();
    EXPECT_EQ(progress().getEventItem(), 2);
    EXPECT_EQ(progress().getStamina(), stamina);  // a pumpkin gives no stamina
    EXPECT_EQ(progress().getFruitsNum(), fruits + 1);
}

TEST_F(RumbletContactsTest, AFruitFillsTheNextSlotUntilFiveAreHeld) {
    Rumblet& b = ready();
    b.setCharaState(CharaState::Shoot);
    // Stamina is also the index of the next free slot: at 3 the cherry goes into slot 3 and
    // stamina becomes 4, the banana makes it 5, and the pear finds no slot and is only logged.
    progress().setStamina(3);
    b.gainFruit(FruitKind::Cherry);
    EXPECT_EQ(progress().getStamina(), 4);
    EXPECT_EQ(progress().getStaminaFruitsArray()[3], FruitKind::Cherry);
    b.gainFruit(FruitKind::Banana);
    b.gainFruit(FruitKind::Pear);
    EXPECT_EQ(progress().getStamina(), 5);
    EXPECT_TRUE(log.contains("[Rumblet] fruit Pear, slots full"));
    EXPECT_EQ(Rumblet::tag2Fruit("ItemStrawberry"), FruitKind::Berry);
    // A tag that names no known fruit falls back to an apple.
    EXPECT_EQ(Rumblet::tag2Fruit("ItemSomething"), FruitKind::Apple);
}

TEST_F(RumbletContactsTest, AHellZoneLosesTheBallAndWaterSplashesOnlyWithoutAWaterSkill) {
    struct Case {
        SkillID skill;
        bool splash;
    };
    for (const Case& c : {Case{SkillID::Dash, true}, Case{SkillID::Waterwalk, false}}) {
        SCOPED_TRACE(enumName(c.skill));
        Rumblet& b = ready();
        CharaRecord record = b.getRumbletData();
        record.skill = c.skill;
        b.setRumbletData(record);
        b.setCharaState(CharaState::Shoot);
        box("Pond", "Water", 4, b.getPos(), {1, 1, 1}, true);
        b.touchOverlaps();
        EXPECT_EQ(played("WaterDrop"), c.splash);
        // Touching water as a trigger leaves the shot running, with or without the splash.
        EXPECT_TRUE(b.isCharaState(CharaState::Shoot));
    }
    // Goes on with the ball of the last round, which is still in Shoot; calling ready() here would
    // load the stage again and put it back at rest.
    Rumblet& b = *ball();
    box("Pit", "Hell", 11, b.getPos(), {1, 1, 1}, true);
    b.touchOverlaps();
    EXPECT_TRUE(b.isCharaState(CharaState::Hell));
    EXPECT_TRUE(played("Hell"));
}

TEST_F(RumbletContactsTest, ARefusingToyLeavesTheBallRollingAndAStarWithoutItsGoalIsSkipped) {
    Rumblet& b = ready();
    b.setCharaState(CharaState::Shoot);
    // The body must be free before the touch, or the later check that the toy did not hold it
    // would prove nothing.
    b.releaseRigidBody();
    engine::SceneObject& toy = box("Toy", "Toy", 11, b.getPos(), {1, 1, 1}, true);
    toy.addComponent<ToyBase>();
    box("Star2", "ItemStar", 11, b.getPos(), {1, 1, 1}, true);
    b.touchOverlaps();
    EXPECT_EQ(b.getToyState(), ToyState::None);
    EXPECT_FALSE(b.getBody()->isKinematic());
    // The toy is registered although it refused the ball, so standup() has something to release
    // below.
    EXPECT_EQ(world()->getFieldObjManager()->registeredCount(), 1);
    EXPECT_TRUE(log.contains("[Rumblet] \"Star2\" carries no GoalStar; contact skipped"));
    EXPECT_TRUE(b.isCharaState(CharaState::Shoot));
    b.standup();  // coming to rest releases the toys
    EXPECT_EQ(world()->getFieldObjManager()->registeredCount(), 0);
    EXPECT_FALSE(toy.getComponent<ToyBase>()->isBound());
}

TEST_F(RumbletContactsTest, ABlastBreaksTheWallsWithinReachOnly) {
    Rumblet& b = ready();
    // The walls are centred 3 and 6 units from the ball, so the test brackets the reach of the
    // blast without fixing its exact value.
    engine::SceneObject& near = box("Near", "", 10, b.getPos() + engine::Vector3(3, 0, 0), {1, 1, 1});
    engine::SceneObject& far = box("Far", "", 10, b.getPos() + engine::Vector3(6, 0, 0), {1, 1, 1});
    near.addComponent<BlockWall>();
    far.addComponent<BlockWall>();
    b.explode();
    EXPECT_TRUE(near.getComponent<BlockWall>()->isBroken());
    // A broken wall also loses its collider, so it no longer blocks the way.
    EXPECT_FALSE(near.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(far.getComponent<BlockWall>()->isBroken());
    EXPECT_TRUE(played("Cannon"));
}

}  // namespace
}  // namespace tw::testing
