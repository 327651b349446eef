#pragma once

#include "toys/toy_base.h"

namespace tw {

// The rail gimmick, found on the parent (an arm: the grandparent) of the
// touched collider. Its ride comes with the heavy toys' issue.
class ToyRail : public ToyBase {};

}  // namespace tw
