#include "ball/rumblet.h"

#include "engine/scene/scene_manager.h"

namespace tw {

void Rumblet::setRumbletData(const CharaRecord& record) {
    mData = record;
    mRumbletID = record.id;
}

void Rumblet::copyState(const Rumblet& other) {
    transform().setPositionAndRotation(other.transform().position(), other.transform().rotation());
    mState = other.mState;
    mPrevPos = other.mPrevPos;
    mLastPos = other.mLastPos;
    mShootRotate = other.mShootRotate;
}

void Rumblet::resolveSink() {}

void Rumblet::destroy() { sceneObject().manager().destroy(sceneObject()); }

}  // namespace tw
