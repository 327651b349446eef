/*
 * Checks the geometry of BezierCurve and the bookkeeping between it and its BezierPoint anchors.
 * The fixture gives each test an empty curve, to which anchor() adds points. Positions are
 * compared with values worked out by hand from the Bezier formulas. Several tests also follow the
 * dirty flag: a change sets it, and asking for length() works the length out again and clears it,
 * so the order of those calls matters.
 */
#include "toys/bezier_curve.h"

#include "engine/base/vector_math.h"
#include "engine/scene/transform.h"
#include "tests/toys/toy_scene.h"
#include "toys/bezier_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

using engine::Vector3;

// Compares by distance, so the tolerance holds for the point as a whole and not for each
// coordinate.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(engine::distance(actual, expected), 0.0f, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class BezierCurveTest : public testing::ToySceneTest {
protected:
    BezierCurve& curve = scenes.createObject("BezierCurve").addComponent<BezierCurve>();

    // The anchors are Broken unless told otherwise, so setting one handle leaves the other at
    // zero. A Connected point would mirror it and bend the neighbouring segment too.
    BezierPoint& anchor(Vector3 position, HandleStyle style = HandleStyle::Broken) {
        BezierPoint& point = curve.AddPointAt(position);
        point.handleStyle = style;
        return point;
    }
};

// Handles are offsets from their anchor, and a zero handle counts as none. With one handle at
// (0,2,2) the midpoint is a quarter of each anchor plus half the handle: y = 1, z = 1 + 1 = 2.
// With two, the weights are 1/8, 3/8, 3/8 and 1/8: y = 3/8 * 4 = 1.5.
TEST_F(BezierCurveTest, TheHandlesPickACubicAQuadraticOrAStraightSegment) {
    BezierPoint& a = anchor(Vector3(0.0f));
    BezierPoint& b = anchor(Vector3(0.0f, 0.0f, 4.0f));
    struct Case {
        const char* what;
        Vector3 outgoing;
        Vector3 incoming;
        Vector3 half;
    };
    const Case cases[] = {
        {"straight", Vector3(0.0f), Vector3(0.0f), Vector3(0.0f, 0.0f, 2.0f)},
        {"quadratic by the start's handle", Vector3(0.0f, 2.0f, 2.0f), Vector3(0.0f), Vector3(0.0f, 1.0f, 2.0f)},
        {"quadratic by the end's handle", Vector3(0.0f), Vector3(0.0f, 2.0f, -2.0f), Vector3(0.0f, 1.0f, 2.0f)},
        {"cubic", Vector3(0.0f, 2.0f, 2.0f), Vector3(0.0f, 2.0f, -2.0f), Vector3(0.0f, 1.5f, 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both handles are set in each case, so nothing is left over from the case before.
        a.setHandle2(c.outgoing);
        b.setHandle1(c.incoming);
        expectNear(BezierCurve::GetPoint(a, b, 0.5f), c.half);
    }
}

TEST_F(BezierCurveTest, AStraightCubicHasTheDistanceAsLengthButItsOwnPace) {
    BezierPoint& a = anchor(Vector3(0.0f));
    BezierPoint& b = anchor(Vector3(0.0f, 0.0f, 8.0f));
    a.setHandle2(Vector3(0.0f, 0.0f, 4.0f));
    b.setHandle1(Vector3(0.0f, 0.0f, -4.0f));
    EXPECT_NEAR(curve.length(), 8.0f, 1e-4f);
    // Within a segment the fraction is the curve's own parameter and not a share of the distance.
    // With control points at z = 0, 4, 4 and 8, t = 0.25 gives 1.6875 + 0.5625 + 0.125 = 2.375,
    // where even pacing would give 2.
    expectNear(curve.GetPointAt(0.25f), Vector3(0.0f, 0.0f, 0.296875f * 8.0f));
    expectNear(curve.GetPointAt(0.5f), Vector3(0.0f, 0.0f, 4.0f));
}

TEST_F(BezierCurveTest, ACubicsLengthNearsItsArcLengthAsTheResolutionGrows) {
    // A quarter circle of radius 4 as one cubic.
    constexpr float k = 0.5522847f * 4.0f;
    BezierPoint& a = anchor(Vector3(4.0f, 0.0f, 0.0f));
    BezierPoint& b = anchor(Vector3(0.0f, 0.0f, 4.0f));
    a.setHandle2(Vector3(0.0f, 0.0f, k));
    b.setHandle1(Vector3(k, 0.0f, 0.0f));
    // A quarter of the circumference 2 * pi * 4.
    const float arc = 2.0f * 3.14159265f;
    float lastError = 1e9f;
    for (int resolution : {2, 8, 30, 200}) {
        SCOPED_TRACE(resolution);
        curve.resolution = resolution;
        // resolution is a plain field, so writing it doesn't mark the curve; without this call the
        // length kept from the last round would be compared again.
        curve.SetDirty();
        const float error = arc - curve.length();
        // Straight chords cut the corners, so the measured length comes out short and the error
        // positive. The slight slack is for rounding and for the cubic being just close to a true
        // circle.
        EXPECT_GT(error, -1e-3f);
        EXPECT_LT(error, lastError);
        lastError = error;
    }
    EXPECT_LT(lastError, 2e-3f);
}

TEST_F(BezierCurveTest, TheFractionOfEachSegmentsShareGivesTheInnerAnchors) {
    curve.resolution = BezierCurve::cShareSamples;  // so the shares add up to 1
    BezierPoint& a = anchor(Vector3(0.0f));
    BezierPoint& b = anchor(Vector3(0.0f, 0.0f, 2.0f));
    BezierPoint& c = anchor(Vector3(3.0f, 0.0f, 6.0f));
    anchor(Vector3(3.0f, 2.0f, 8.0f));
    b.setHandle2(Vector3(0.0f, 0.0f, 1.5f));
    c.setHandle1(Vector3(-1.0f, 0.0f, -1.0f));
    const float total = curve.length();
    // The shares are measured with 10 samples, as GetPointAt measures them, so their sums fall on
    // the anchors between segments.
    const float first = BezierCurve::ApproximateLength(a, b, 10) / total;
    const float second = BezierCurve::ApproximateLength(b, c, 10) / total;
    expectNear(curve.GetPointAt(first), b.position());
    expectNear(curve.GetPointAt(first + second), c.position());
    expectNear(curve.GetPointAt(0.0f), a.position());
    // A fraction below 0 is held at the first anchor.
    expectNear(curve.GetPointAt(-1.0f), a.position());
    expectNear(curve.GetPointAt(1.0f), Vector3(3.0f, 2.0f, 8.0f));
}

TEST_F(BezierCurveTest, HandleSettersFollowTheHandleStyle) {
    BezierPoint& connected = anchor(Vector3(0.0f), HandleStyle::Connected);
    BezierPoint& none = anchor(Vector3(0.0f, 0.0f, 2.0f), HandleStyle::None);
    BezierPoint& broken = anchor(Vector3(0.0f, 0.0f, 4.0f), HandleStyle::Broken);

    // Connected mirrors a handle through the anchor, whichever side is set.
    connected.setHandle1(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(connected.handle2(), Vector3(-1.0f, -2.0f, -3.0f));
    connected.setHandle2(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(connected.handle1(), Vector3(0.0f, -1.0f, 0.0f));

    none.setHandle1(Vector3(1.0f, 0.0f, 0.0f));
    // A point without handles becomes Broken once one is set, and the other handle stays at zero.
    EXPECT_EQ(none.handleStyle, HandleStyle::Broken);
    EXPECT_EQ(none.handle2(), Vector3(0.0f));

    broken.setHandle2(Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(broken.handle1(), Vector3(0.0f));

    // Called for its side effect: it clears the dirty flag, so the checks below see just what the
    // setters do.
    curve.length();
    broken.setHandle2(Vector3(0.0f, 0.0f, 1.0f));  // the same offset changes nothing
    EXPECT_FALSE(curve.dirty());
    // Given in world space: less the anchor's place (0,0,4) it is the offset (0,1,0).
    broken.setGlobalHandle1(Vector3(0.0f, 1.0f, 4.0f));
    EXPECT_TRUE(curve.dirty());
    expectNear(broken.handle1(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(BezierCurveTest, AMovedAnchorDirtiesACleanCurveOnce) {
    anchor(Vector3(0.0f));
    BezierPoint& end = anchor(Vector3(0.0f, 0.0f, 4.0f));
    step();
    EXPECT_NEAR(curve.length(), 4.0f, 1e-5f);
    step();
    EXPECT_FALSE(curve.dirty());

    end.setPosition(Vector3(0.0f, 0.0f, 6.0f));
    // The move is noticed during a step, which marks the curve; length() then clears the mark.
    step();
    EXPECT_TRUE(curve.dirty());
    EXPECT_NEAR(curve.length(), 6.0f, 1e-5f);
    // The anchor hasn't moved since the last step, so the curve stays clean.
    step();
    EXPECT_FALSE(curve.dirty());
}

TEST_F(BezierCurveTest, AnchorsAreAddedNamedMovedToTheEndAndRemoved) {
    BezierPoint& a = anchor(Vector3(0.0f));
    BezierPoint& b = anchor(Vector3(1.0f, 0.0f, 0.0f));
    anchor(Vector3(2.0f, 0.0f, 0.0f));
    BezierPoint& d = anchor(Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(d.sceneObject().name(), "Point 3");
    EXPECT_EQ(d.transform().parent(), &curve.transform());

    // The point leaves index 0 and is added again behind the others, so b moves down from 1 to 0.
    a.setCurve(&curve);  // again: to the end
    EXPECT_EQ(curve.GetPointIndex(a), 3);
    EXPECT_EQ(curve.GetPointIndex(b), 0);
    curve.RemovePoint(b);
    EXPECT_EQ(curve.GetPointIndex(b), -1);
    EXPECT_EQ(curve.pointCount(), 3);
    EXPECT_EQ(curve.GetAnchorPoints().size(), 3u);
}

// At t = 1.5 the linear form runs on to z = 3, half a segment past b, while the quadratic and
// cubic forms hold t between 0 and 1 and return an end point.
TEST_F(BezierCurveTest, LinearPointsExtrapolateWhileTheCurvedFormsStopAtTheirEnds) {
    const Vector3 a(0.0f), b(0.0f, 0.0f, 2.0f), h(0.0f, 1.0f, 1.0f);
    expectNear(BezierCurve::GetLinearPoint(a, b, 1.5f), Vector3(0.0f, 0.0f, 3.0f));
    expectNear(BezierCurve::GetQuadraticCurvePoint(a, h, b, 1.5f), b);
    expectNear(BezierCurve::GetCubicCurvePoint(a, h, h, b, -0.5f), a);
}

TEST_F(BezierCurveTest, PointsWhereNoneIsDefinedAreSoundNeverNotANumber) {
    EXPECT_EQ(curve.GetPointAt(0.5f), Vector3(0.0f));  // no anchor
    BezierPoint& a = anchor(Vector3(1.0f, 0.0f, 0.0f));
    expectNear(curve.GetPointAt(0.5f), a.position());  // one anchor

    anchor(Vector3(1.0f, 0.0f, 0.0f));  // a second on the first: no length
    // Both anchors coincide, so the total length is zero and a share of it would be 0 / 0.
    expectNear(curve.GetPointAt(0.5f), a.position());

    curve.RemovePoint(*curve[1]);
    BezierPoint& end = anchor(Vector3(1.0f, 0.0f, 4.0f));
    a.setHandle2(Vector3(2.0f, 0.0f, 1.0f));
    curve.resolution = 0;  // counts as 1
    EXPECT_TRUE(std::isfinite(curve.length()));
    curve.resolution = 200;  // the ten-sample shares now add up to less than 1
    curve.SetDirty();
    // A fraction beyond the sum of the shares falls in no segment and gives the last anchor.
    expectNear(curve.GetPointAt(0.9999f), end.position());
}

TEST_F(BezierCurveTest, AClosedCurveWalksOnAlongItsClosingSegmentPastTheShares) {
    anchor(Vector3(0.0f));
    anchor(Vector3(0.0f, 0.0f, 4.0f));
    anchor(Vector3(4.0f, 0.0f, 4.0f));
    curve.setClose(true);
    EXPECT_TRUE(curve.dirty());
    // Two sides of 4 and the diagonal back to the start, about 13.66 in all.
    EXPECT_NEAR(curve.length(), 8.0f + std::sqrt(32.0f), 1e-4f);
    // Setting the value it already has leaves the curve clean.
    curve.setClose(true);
    EXPECT_FALSE(curve.dirty());
    // Past the open shares (8 of 13.66): the closing segment, paced by the last open share.
    const float open = 8.0f / curve.length();
    const float last = 4.0f / curve.length();
    // open is about 0.586 and last about 0.293, so the fraction 0.732 is halfway along the segment
    // from (4,0,4) back to the origin.
    expectNear(curve.GetPointAt(open + 0.5f * last), Vector3(2.0f, 0.0f, 2.0f));
    // A fraction of exactly 1 gives the last anchor, even though the closed curve ends at the
    // first.
    expectNear(curve.GetPointAt(1.0f), Vector3(4.0f, 0.0f, 4.0f));
}

TEST_F(BezierCurveTest, TheWholeArrayFormHasNoFactorialOverflow) {
    // Twenty points make a curve of degree 19, and 19! is far beyond 32 bits. The weights add up
    // to 1, so equal points must give back that same point for each t.
    const std::vector<Vector3> same(20, Vector3(1.0f, 2.0f, 3.0f));
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f, 2.0f}) expectNear(BezierCurve::GetPoint(t, same), Vector3(1.0f, 2.0f, 3.0f));
    const std::vector<Vector3> line{Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, 2.0f)};
    // Evenly spaced points in a line give an even pace: a quarter of the length 2 is 0.5.
    expectNear(BezierCurve::GetPoint(0.25f, line), Vector3(0.0f, 0.0f, 0.5f));
}

}  // namespace
}  // namespace tw
