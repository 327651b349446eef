#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Every playable character. The member name is also the character's text key:
// the data table and the asset bundles name characters by it. Tables indexed
// by id have Max (102) slots.
#define TW_RUMBLET_ID_MEMBERS(X) \
    X(Invalid, -1) X(Pip, 0) X(Pip_White) X(Pip_Black) X(Pip_Gold) X(Pip_Kuma) X(Tora) X(Tora_White) \
    X(Tora_Dark) X(Usa) X(Usa_White) X(Usa_Noble) X(Usa_Dark) X(Gao) X(Gao_Red) X(Gao_White) X(Zou) \
    X(Zou_White) X(Zou_Pink) X(Zou_Ancient) X(Kuma) X(Kuma_Tsuki) X(Kuma_White) X(Kuma_Panda) \
    X(Kuma_Patch) X(Wan) X(Wan_Black) X(Chu) X(Chu_White) X(Chu_Dobu) X(Chu_Pink) X(Risu) \
    X(Risu_Shima) X(Risu_Fly) X(Kero) X(Kero_Poison) X(Kero_Hosome) X(Kero_Buriki) X(How) \
    X(How_Konoha) X(How_White) X(Ete) X(Ete_Black) X(Ete_White) X(Uma) X(Uma_Blue) X(Uma_White) \
    X(Unicorn) X(Mow) X(Mow_Moca) X(Mow_Horn) X(Fox) X(Fox_Cross) X(Fox_Polar) X(Fox_Silver) \
    X(Fox_Fenek) X(Hiyoko) X(Hiyoko_Red) X(Hiyoko_Orange) X(Hiyoko_Lime) X(Hiyoko_Sky) \
    X(Hiyoko_Blue) X(Hiyoko_Purple) X(Shima) X(Hato) X(Pen) X(Pen_Baby) X(Hawk) X(Mee) X(Mee_Pink) \
    X(Mee_Electric) X(Nyan) X(Nyan_Blue) X(Nyan_Nora) X(Nyan_Mike) X(Yuu) X(Yuu_Smile) X(Yuu_Scared) \
    X(Yuu_Zany) X(Yuu_Angry) X(Mee_CM) X(Wan_Smile) X(Kojo) X(Kojo_Brown) X(Tona) X(Tona_Gray) \
    X(Ino) X(Ino_Eto) X(Shou) X(Shou_Blue) X(Shou_Yellow) X(Shou_Gold) X(Moru) X(Moru_Black) \
    X(Moru_Brown) X(Moru_Purple) X(Chira) X(Chira_White) X(Hyou) X(Hyou_Black) X(Hyou_Pink) \
    X(Hyou_Green) X(Hato_White) X(Max) X(Random, 999)
TW_ENUM(RumbletID, std::int32_t, TW_RUMBLET_ID_MEMBERS)

}  // namespace tw
