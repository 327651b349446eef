#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// A character's family; each family shares one asset bundle and has a head.
#define TW_FAMILY_ID_MEMBERS(X)                                                                      \
    X(Invalid, -1) X(Pip, 0) X(Tora) X(Usa) X(Gao) X(Zou) X(Kuma) X(Wan) X(Chu) X(Risu) X(Kero) X(How) \
    X(Ete) X(Uma) X(Mow) X(Fox) X(Hiyo) X(Shima) X(Pen) X(Hawk) X(Mee) X(Nyan) X(Yuu) X(Kojo) X(Tona)  \
    X(Ino) X(Shou) X(Moru) X(Chira) X(Hyou) X(Max)
TW_ENUM(FamilyID, std::int32_t, TW_FAMILY_ID_MEMBERS)

}  // namespace tw
