#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Member names are the effects' cue names. None plays nothing unless a
// source is named so; Max is the count.
#define TW_SOUND_EFFECT_MEMBERS(X)                                                                                \
    X(None, 0) X(ClearJingle) X(Click) X(Select) X(Jump00) X(Jump01) X(Aiming) X(Shoot0) X(Pick) X(Star)         \
    X(WaterDrop) X(Talk) X(Cannon) X(CannonHatch) X(Gimmick) X(GimmickStart) X(GimmickEnd) X(Gachaget)           \
    X(Gachahatch) X(Cashing) X(Skill) X(Raise) X(Down) X(Charged) X(Maxpower) X(GameoverJingle) X(Tube) X(Bell)  \
    X(Pinch) X(Release) X(Cancel) X(Rumbball) X(Beep) X(BrakeA) X(BrakeB) X(Door) X(Glide) X(Glider) X(Hell)     \
    X(Lift) X(Switch) X(Banker) X(Accel) X(Screenshot) X(RouletteRole) X(RouletteDecide) X(Show) X(NextMenu)     \
    X(Collection) X(Boat) X(Snow) X(Max)
TW_ENUM(SoundEffect, std::int32_t, TW_SOUND_EFFECT_MEMBERS)

}  // namespace tw
