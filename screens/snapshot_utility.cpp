/*
 * Builds the camera pivot's rotation; the right-hand factor, the pitch, applies first.
 */
#include "screens/snapshot_utility.h"

#include "engine/base/quaternion_math.h"

namespace tw {

engine::Quaternion SnapshotUtility::pivotRotation(float pitch, float yaw) {
    return engine::angleAxis(yaw, {0.0f, 1.0f, 0.0f}) * engine::angleAxis(pitch, {1.0f, 0.0f, 0.0f});
}

}  // namespace tw
