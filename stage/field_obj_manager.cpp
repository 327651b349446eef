#include "stage/field_obj_manager.h"

#include "toys/toy_base.h"

#include <utility>

namespace tw {

void FieldObjManager::registerToRelease(ToyBase& toy) { mToys.emplace_back(&toy); }

void FieldObjManager::releaseAllToy() {
    // Taken out first, so a release that registers again lands in the next shot.
    std::vector<engine::Ref<ToyBase>> toys = std::exchange(mToys, {});
    for (const engine::Ref<ToyBase>& toy : toys) {
        if (toy) toy->release();
    }
}

}  // namespace tw
