/*
 * Keeps toys in registration order until one call releases them.
 */
#include "stage/field_obj_manager.h"

#include "toys/toy_base.h"

namespace tw {

void FieldObjManager::registerToy(ToyBase& toy) { mToys.emplace_back(&toy); }

void FieldObjManager::releaseAllToy() {
    std::vector<engine::Ref<ToyBase>> toys;
    // Emptied first, so a toy registering during a release joins the next batch.
    toys.swap(mToys);
    for (const engine::Ref<ToyBase>& toy : toys) {
        if (toy) toy->release();
    }
}

}  // namespace tw
