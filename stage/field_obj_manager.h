#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace tw {

class ToyBase;

// Beside the hub on "_World": keeps the toys offered the ball in this shot,
// so that all of them are set back together when the ball comes to rest.
class FieldObjManager : public engine::Component {
public:
    void registerToRelease(ToyBase& toy);
    // Releases every toy registered since the last call, in registration
    // order, and forgets them. A toy destroyed meanwhile is skipped.
    void releaseAllToy();

    int registeredCount() const { return int(mToys.size()); }

private:
    std::vector<engine::Ref<ToyBase>> mToys;
};

}  // namespace tw
