#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The snapshot screen's colour filters in the order the Filter button
// cycles them; None shows the picture as it is. Each name is message
// 3100 + the value.
#define TW_PHOTO_FILTER_MEMBERS(X)                                                                              \
    X(None, 0) X(Bleach) X(Bluenized) X(Exposure_M) X(Greennized) X(Warm) X(Film) X(RedDawn) X(SummerAction)   \
    X(TheEnd) X(Vivid) X(BlindHero) X(Friend) X(Invert) X(Jurassic) X(Nostalgia) X(MoonLight) X(NightFall)     \
    X(PurpleRain) X(RedTint) X(Robot) X(Sepia) X(StrongBlue) X(SuperVivid) X(VividFilm) X(YellowVivid)         \
    X(Aliens) X(ColorShift) X(DarkEdge) X(Gamieboy) X(Monochrome) X(VintageMono) X(Vintage) X(OnlyBlue)       \
    X(OnlyRed) X(SepiaOld) X(Spectrum) X(BlueVivid) X(Max)
TW_ENUM(PhotoFilter, std::int32_t, TW_PHOTO_FILTER_MEMBERS)

// The last filter the cycle reaches: each of the shop's three filter packs
// (bits 1, 2 and 4, bought in that order) opens the next range.
PhotoFilter lastPhotoFilter(bool pack1, bool pack2, bool pack4);
PhotoFilter nextPhotoFilter(PhotoFilter current, PhotoFilter last);

}  // namespace tw
