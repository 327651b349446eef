/*
 * Reparents the object once, at start; passing true to setParent is what keeps its world
 * placement.
 */
#include "stage/attach_to_grandparent.h"

#include "engine/scene/transform.h"

namespace tw {

void AttachToGrandparent::start() {
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) transform().setParent(grandparent, true);
}

}  // namespace tw
