#pragma once

#include "core/effect_instance.h"

#include <vector>

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace tw {

// A fixed set of copies of one effect template, handed out in strict turn
// whatever each copy is still showing.
class EffectPool {
public:
    // The copies are children of parent, all switched off. A count below one
    // gives an empty pool, logged once here.
    EffectPool(const engine::Template& source, engine::Transform& parent, int count);

    // Null from an empty pool.
    EffectInstance* getNext();

    int capacity() const { return mCapacity; }
    int nextIndex() const { return mNextIndex; }
    EffectInstance& instance(int index) { return mInstances[std::size_t(index)]; }

private:
    std::vector<EffectInstance> mInstances;
    int mNextIndex = 0;
    int mCapacity = 0;
};

}  // namespace tw
