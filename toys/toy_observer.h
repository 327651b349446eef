#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

class Rumblet;
class ToyBase;

#define TW_TOY_ACT_MEMBERS(X) X(Take, 0) X(Push) X(Pass) X(Launch) X(Release)
TW_ENUM(ToyAct, std::int32_t, TW_TOY_ACT_MEMBERS)

// Watches toys act on the ball (the runner traces them). The ball is null
// when it has gone.
class ToyObserver {
public:
    virtual void toyActed(const ToyBase& toy, ToyAct act, const Rumblet* ball) = 0;

protected:
    ~ToyObserver() = default;
};

}  // namespace tw
