/*
 * Exercises the geometry behind a projected shadow: boundsOf makes a box from points, mayCover
 * uses such a box to skip a mesh, and cover cuts one triangle to the projector's square and gives
 * world corners with texture coordinates. No frame is drawn; the results are compared as numbers.
 * Triangles and boxes are placed against a projector at the origin, so their world x and y are
 * also positions in its square.
 */
#include "engine/loop/engine.h"
#include "engine/render/projector.h"
#include "engine/render/shadow_decal.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// A projector at the origin looking along +z: its square spans -1..1 in x
// and y, from its plane out to cReach.
class ShadowDecalTest : public ::testing::Test {
protected:
    // The projector belongs to an object in mEngine, a fixture member that outlives the decal a
    // test makes from it.
    ShadowDecal decal() {
        SceneObject& object = mEngine.scenes().createObject("Blob");
        return ShadowDecal(object.addComponent<Projector>());
    }

    // Three corners in a row are one triangle, its area half the length of the cross product of
    // two sides. A remainder short of three is left out of the sum, so the caller checks the size
    // separately.
    static float area(const std::vector<ShadowDecal::Corner>& corners) {
        float sum = 0.0f;
        for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
            sum += 0.5f * glm::length(glm::cross(corners[t + 1].world - corners[t].world,
                                                 corners[t + 2].world - corners[t].world));
        }
        return sum;
    }

private:
    Engine mEngine;
};

// Corners (0,0), (2,0), (0,2) at 5 m, facing the projector: the sides x = 1
// and y = 1 cut it, and what is left is the unit square from the centre,
// laid as two triangles from its first corner.
TEST_F(ShadowDecalTest, TriangleHalfInTheSquareKeepsTheSquaresQuarterWithItsTextureCoordinates) {
    std::vector<ShadowDecal::Corner> out;
    decal().cover({Vector3(0, 0, 5), Vector3(2, 0, 5), Vector3(0, 2, 5)}, false, out);
    // A position p in -1..1 becomes the coordinate (p + 1) / 2: x = 0 gives 0.5 and x = 1 gives 1.
    const std::vector<ShadowDecal::Corner> expected = {
        {{0, 0, 5}, {0.5f, 0.5f}}, {{1, 0, 5}, {1.0f, 0.5f}}, {{1, 1, 5}, {1.0f, 1.0f}},
        {{0, 0, 5}, {0.5f, 0.5f}}, {{1, 1, 5}, {1.0f, 1.0f}}, {{0, 1, 5}, {0.5f, 1.0f}}};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].world, expected[i].world);
        EXPECT_EQ(out[i].uv, expected[i].uv);
    }
}

TEST_F(ShadowDecalTest, CoversOnlyWhatFacesItWithinItsSquareAndReach) {
    struct Case {
        std::string name;
        std::array<Vector3, 3> triangle;
        bool twoSided;
        float area;  // m² covered
    };
    // Swapping the last two corners turns a triangle around. The edge-on one has an area of 2 m²
    // of its own but projects to a line, so nothing is covered even when both sides are drawn.
    const Case cases[] = {
        {"half in the square", {Vector3(0, 0, 5), Vector3(2, 0, 5), Vector3(0, 2, 5)}, false, 1.0f},
        {"facing away", {Vector3(0, 0, 5), Vector3(0, 2, 5), Vector3(2, 0, 5)}, false, 0.0f},
        {"facing away, drawn from both sides", {Vector3(0, 0, 5), Vector3(0, 2, 5), Vector3(2, 0, 5)}, true, 1.0f},
        {"beside the square", {Vector3(3, 0, 5), Vector3(5, 0, 5), Vector3(3, 2, 5)}, false, 0.0f},
        {"behind the projector", {Vector3(0, 0, -1), Vector3(2, 0, -1), Vector3(0, 2, -1)}, false, 0.0f},
        {"beyond its reach", {Vector3(0, 0, 25), Vector3(2, 0, 25), Vector3(0, 2, 25)}, false, 0.0f},
        {"edge-on", {Vector3(0, 0, 2), Vector3(0, 0, 6), Vector3(0, 1, 4)}, true, 0.0f},
    };
    const ShadowDecal shadow = decal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ShadowDecal::Corner> out;
        shadow.cover(c.triangle, c.twoSided, out);
        EXPECT_EQ(out.size() % 3, 0u);
        EXPECT_FLOAT_EQ(area(out), c.area);
    }
}

// The test that lets a mesh skip every triangle: only a box wholly beyond
// one side is refused.
TEST_F(ShadowDecalTest, BoxIsRefusedOnlyWhenWhollyBeyondOneSide) {
    struct Case {
        std::string name;
        ShadowDecal::Box box;
        bool mayCover;
    };
    // Touching a side counts as possible cover. The box around the whole volume passes although
    // all its corners lie outside, so a test of corners alone would not do. The row beyond the
    // reach needs cReach to stay below 21.
    const Case cases[] = {
        {"around the half-in triangle", {{0, 0, 5}, {2, 2, 5}}, true},
        {"touching the side", {{1, -1, 4}, {3, 1, 6}}, true},
        {"around the whole volume", {{-9, -9, -9}, {9, 9, 30}}, true},
        {"beside the square", {{3, 0, 4}, {5, 2, 6}}, false},
        {"below the square", {{-1, -4, 4}, {1, -2, 6}}, false},
        {"behind the projector", {{-1, -1, -3}, {1, 1, -1}}, false},
        {"beyond its reach", {{-1, -1, 21}, {1, 1, 30}}, false},
    };
    const ShadowDecal shadow = decal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shadow.mayCover(c.box), c.mayCover);
    }
}

TEST_F(ShadowDecalTest, BoundsAreThoseOfFinitePointsOnly) {
    const Vector3 points[] = {{1, -2, 3}, {-4, 5, 0}, {0, 0, 6}};
    const std::optional<ShadowDecal::Box> box = ShadowDecal::boundsOf(points);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->min, Vector3(-4, -2, 0));
    EXPECT_EQ(box->max, Vector3(1, 5, 6));
    EXPECT_FALSE(ShadowDecal::boundsOf({})) << "nothing to bound";
    // Comparisons with NaN are false, so a running minimum could pass over the broken point and
    // give a box that is too small.
    const Vector3 broken[] = {{1, 2, 3}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
    EXPECT_FALSE(ShadowDecal::boundsOf(broken)) << "no box may refuse what it cannot hold";
}

}  // namespace
}  // namespace engine
