/*
 * Checks how a newly made star drop replaces the stage's star or withdraws, and how candies choose
 * their material. The drop tests read the outcome straight after creation, with no frame in
 * between, since the drop settles names and removals while it is instantiated. The candy tests set
 * up the material lists first and then run a frame, after which the choice is visible on the
 * renderer.
 */
#include "stage/star_drop.h"

#include "core/world.h"
#include "stage/candy_drops.h"
#include "engine/render/renderer.h"
#include "stage/sequence_data.h"
#include "tests/toys/toy_scene.h"

#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

class StarDropTest : public testing::ToySceneTest {
protected:
    engine::SceneObject& object(const std::string& name) { return scenes.createObject(name); }
    // Callers read the returned object before the next step(), even where the drop has already
    // marked itself destroyed.
    engine::SceneObject* drop() {
        return scenes.instantiate(*engine.library().getTemplate("StarDrop"), {.position = engine::Vector3(0, 2, 5)});
    }
    // Alive after the end of the frame.
    bool alive(const engine::SceneObject* o) { return o && !o->isDestroyed(); }
};

TEST_F(StarDropTest, WithNoDropHeldOrSpentTheDropTakesTheStarsPlaceAndTheSecondStarGoes) {
    engine::SceneObject& star = object("Star");
    engine::SceneObject& starB = object("StarB");
    engine::SceneObject* made = drop();

    // The old star is renamed as well as destroyed, so a lookup of "Star" in the same frame finds
    // the drop and not the star on its way out.
    EXPECT_EQ(star.name(), "FakeStar");
    EXPECT_TRUE(star.isDestroyed());
    EXPECT_TRUE(starB.isDestroyed());
    EXPECT_EQ(made->name(), "Star");
    EXPECT_EQ(scenes.findObject("Star"), made);

    step();  // the World looks the star up on its first frame
    World& world = *ball->getWorld();
    EXPECT_TRUE(world.hasStar());
    EXPECT_EQ(world.getStarPos(), engine::Vector3(0, 2, 5));
}

TEST_F(StarDropTest, AHeldOrSpentDropRemovesItselfAndLeavesBothStars) {
    struct Case {
        const char* what;
        int drops;
        bool spent;
    };
    // Both cases share one scene and one SequenceData. The spent case comes last because its
    // progress is not undone here; run first, it would still be in force for the held case.
    for (const Case& c : {Case{"one held", 1, false}, Case{"one spent", 0, true}}) {
        SCOPED_TRACE(c.what);
        SequenceData& progress = SequenceData::GetInstance();
        if (c.drops) progress.gainStardrop();
        if (c.spent) progress.setProgress(8192);
        engine::SceneObject& star = object("Star");
        engine::SceneObject& starB = object("StarB");
        engine::SceneObject* made = drop();
        EXPECT_TRUE(made->isDestroyed());
        EXPECT_FALSE(star.isDestroyed());
        EXPECT_FALSE(starB.isDestroyed());
        EXPECT_EQ(star.name(), "Star");
        // The stars survived the drop, so they are removed by hand; otherwise the next case would
        // have two objects of either name.
        scenes.destroy(star);
        scenes.destroy(starB);
        // Gives the held drop back, so that the second case rests on the progress value alone.
        if (c.drops) progress.useStardrop();
    }
}

TEST_F(StarDropTest, WithoutAStarTheDropStillTakesTheNameAndTheSecondStarGoes) {
    engine::SceneObject& starB = object("StarB");
    EXPECT_EQ(drop()->name(), "Star");
    EXPECT_TRUE(starB.isDestroyed());
}

TEST_F(StarDropTest, OfTwoDropsTheLastOneCreatedStays) {
    engine::SceneObject* first = drop();
    // By now the first drop is called "Star", so the second treats it as the star: renames it,
    // destroys it and takes the name.
    engine::SceneObject* second = drop();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(first->name(), "FakeStar");
    EXPECT_EQ(scenes.findObject("Star"), second);
}

TEST_F(StarDropTest, CandyTakesOneOfItsMaterialsAndKeepsItsOwnWithoutAny) {
    CandyDrops& one = place<CandyDrops>("Candy");
    const std::shared_ptr<engine::Material> only = one.mMaterials[1];
    // With a single entry the pick has one possible result, which makes the check below exact.
    one.mMaterials = {only};
    CandyDrops& none = place<CandyDrops>("Candy");
    none.mMaterials.clear();
    // Taken before the frame, to show that an empty list leaves the renderer's material as it was.
    const std::shared_ptr<engine::Material> own = none.getComponent<engine::Renderer>()->sharedMaterial();
    step();
    EXPECT_EQ(one.getComponent<engine::Renderer>()->sharedMaterial(), only);
    EXPECT_EQ(none.getComponent<engine::Renderer>()->sharedMaterial(), own);
}

TEST_F(StarDropTest, CandyPicksEveryLookOverManyDrops) {
    std::set<const engine::Material*> seen;
    std::vector<CandyDrops*> candies;
    // Thirty candies make a missed look very unlikely: if the three looks are picked evenly and
    // independently, the chance is about 3 * (2/3)^30, or 1.6 in 100,000.
    for (int i = 0; i < 30; ++i) candies.push_back(&place<CandyDrops>("Candy"));
    step();
    for (CandyDrops* candy : candies) seen.insert(candy->getComponent<engine::Renderer>()->sharedMaterial().get());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StarDropTest, CandyWithoutARendererWarnsOnce) {
    CandyDrops& candy = scenes.createObject("Bare").addComponent<CandyDrops>();
    // Borrows a filled list from a placed candy, so that the renderer is what this object lacks.
    candy.mMaterials = place<CandyDrops>("Candy").mMaterials;
    step();
    EXPECT_TRUE(log.contains("[CandyDrops] Bare has no renderer to show a candy"));
}

}  // namespace
}  // namespace tw
