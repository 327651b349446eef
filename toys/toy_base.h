#pragma once

#include "ball/toy_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace tw {

class AudioManager;
class Rumblet;

// The base of every stage gimmick: the protocol by which a ball in flight is
// offered to a toy, which takes it or lets it fly on.
class ToyBase : public engine::Component {
public:
    // None when the toy already holds a ball or does not take it.
    ToyState startBind(Rumblet& ball, int contactPart, int reserved);
    virtual void release() { mIsBound = false; }
    bool isBound() const { return mIsBound; }

protected:
    // A new bind's reaction; the base takes nothing.
    virtual ToyState onBind(int contactPart, int reserved);

    engine::Ref<AudioManager> mAudio;
    engine::Ref<Rumblet> mRumblet;
    bool mIsBound = false;
};

}  // namespace tw
