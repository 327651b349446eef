/*
 * Checks the photo filter cycle and the camera pivot and offset maths by plain calls, with no
 * engine built. The cycle is walked one nextPhotoFilter step at a time up to the limit
 * lastPhotoFilter gives.
 */
#include "screens/snapshot_filter.h"
#include "screens/snapshot_utility.h"

#include "engine/base/quaternion_math.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PhotoFilterCycle, EachPackOpensTheNextRangeAndTheCycleWraps) {
    struct Case {
        bool pack1, pack2, pack4;
        PhotoFilter last;
    };
    // Without pack1 the other two change nothing: the cycle still ends on Vivid.
    const Case cases[] = {
        {false, false, false, PhotoFilter::Vivid},
        {false, true, true, PhotoFilter::Vivid},
        {true, false, true, PhotoFilter::Nostalgia},
        {true, true, false, PhotoFilter::Robot},
        {true, true, true, PhotoFilter::BlueVivid},
    };
    for (const Case& c : cases) {
        const PhotoFilter last = lastPhotoFilter(c.pack1, c.pack2, c.pack4);
        EXPECT_EQ(last, c.last);
        PhotoFilter f = PhotoFilter::None;
        int steps = 0;
        // None is both start and finish, so the test comes after the step. The limit of 100 ends a
        // cycle that never gets back to None.
        do {
            f = nextPhotoFilter(f, last);
            ++steps;
        } while (f != PhotoFilter::None && steps < 100);
        EXPECT_EQ(steps, static_cast<int>(last) + 1) << "every filter up to the last once, then None";
    }
    EXPECT_EQ(static_cast<int>(PhotoFilter::Max), 38);
    EXPECT_EQ(enumName(PhotoFilter::Gamieboy), "Gamieboy");
    EXPECT_EQ(static_cast<int>(PhotoFilter::Sepia), 21);
}

TEST(SnapshotPivot, PitchesThenYawsWithoutRoll) {
    const engine::Quaternion q = SnapshotUtility::pivotRotation(30.0f, 90.0f);
    // Looking along +z, pitched down 30 degrees, then turned to face +x.
    const engine::Vector3 forward = engine::rotate(q, {0.0f, 0.0f, 1.0f});
    // These are cos 30 and -sin 30. Yawing first would put forward on the x axis, where the pitch
    // leaves it at (1, 0, 0).
    EXPECT_NEAR(forward.x, 0.866025f, 1e-5f);
    EXPECT_NEAR(forward.y, -0.5f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    const engine::Vector3 right = engine::rotate(q, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(right.y, 0.0f, 1e-5f) << "no roll: the right axis stays level";
    EXPECT_EQ(SnapshotUtility::offset({3.0f, 4.0f}, -100.0f, -100.0f), engine::Vector2(-97.0f, -96.0f));
}

}  // namespace
}  // namespace tw
