#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace tw {

class ToyBase;

// Beside the hub on "_World": the toys that took part in the current shot,
// released together when the ball comes to rest.
class FieldObjManager : public engine::Component {
public:
    void registerToy(ToyBase& toy);
    // Releases every toy registered since the last call and forgets them.
    void releaseAllToy();
    int countToys() const { return static_cast<int>(mToys.size()); }

private:
    std::vector<engine::Ref<ToyBase>> mToys;
};

}  // namespace tw
