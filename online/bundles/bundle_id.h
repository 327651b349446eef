#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Every asset bundle of the game. Below _PACKAGED_ the bundles ship inside
// the app; above it they come from the content server. _PACKAGED_ itself is
// only that boundary, never a bundle.
#define TW_BUNDLE_ID_MEMBERS(X)                                                                            \
    X(Invalid, -1) X(Chara_Pip, 0) X(Chara_Tora) X(Chara_Usa) X(_PACKAGED_) X(Chara_Gao) X(Chara_Zou)      \
    X(Chara_Kuma) X(Chara_Wan) X(Chara_Chu) X(Chara_Risu) X(Chara_Kero) X(Chara_How) X(Chara_Ete)          \
    X(Chara_Uma) X(Chara_Mow) X(Chara_Fox) X(Chara_Hiyo) X(Chara_Shima) X(Chara_Pen) X(Chara_Hawk)         \
    X(Chara_Mee) X(Chara_Nyan) X(Chara_Yuu) X(Chara_Kojo) X(Chara_Tona) X(Chara_Ino) X(Chara_Shou)         \
    X(Chara_Moru) X(Chara_Chira) X(Chara_Hyou) X(Hat_Academy) X(Hat_Helmet) X(Hat_HW00) X(Hat_HW01)        \
    X(Hat_HW02) X(Hat_Mini00) X(Hat_Mini01) X(Hat_Mini02) X(Hat_Pumpkin) X(Hat_Crown) X(Hat_Silkhat)       \
    X(Hat_Straw) X(AngelWing) X(EvilWing) X(Hat_Santa) X(Hat_Sunvisor) X(Hat_FlowerClown) X(Stages_Canyon) \
    X(Stages_Island) X(Stages_Halloween) X(Stages_Harbor) X(Stages_Snowland) X(Stages_Miyako)
TW_ENUM(BundleID, std::int32_t, TW_BUNDLE_ID_MEMBERS)

}  // namespace tw
