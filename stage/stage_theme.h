#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The look and music of a stage; Max is the count.
#define TW_STAGE_THEME_MEMBERS(X)                                                                      \
    X(Invalid, -1) X(CityOfBeginning) X(HomeStage) X(BlueSkyTown) X(SunshineHill) X(SingingForest)    \
    X(CanyonOfAdventure) X(Sweetland) X(BreezyBeach) X(Toybox) X(ForgottenOcean) X(StardustCity)      \
    X(Halloween) X(Harbor) X(Snowland) X(Miyako) X(Max)
TW_ENUM(StageTheme, std::int32_t, TW_STAGE_THEME_MEMBERS)

}  // namespace tw
