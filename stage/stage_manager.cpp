#include "stage/stage_manager.h"

namespace tw {

StageTheme StageManager::GetStageTheme(int stage) {
    // The ranges overlap on purpose (below 7 wins over "up to 37"), so the order matters.
    if (stage == 9999) return StageTheme::HomeStage;
    if (stage < 7) return StageTheme::BlueSkyTown;
    if (stage >= 40 && stage <= 59) return StageTheme::BlueSkyTown;
    if (stage <= 37) {
        return (stage >= 9 && stage <= 18) || stage == 26 ? StageTheme::SingingForest : StageTheme::SunshineHill;
    }
    if (stage >= 65 && stage <= 79) return StageTheme::CanyonOfAdventure;
    if (stage >= 80 && stage <= 99) return StageTheme::BreezyBeach;
    if (stage >= 100 && stage <= 119) return StageTheme::Harbor;
    if (stage >= 120 && stage <= 140) return StageTheme::Sweetland;
    if (stage >= 200 && stage <= 209) return StageTheme::Halloween;
    if (stage >= 1000 && stage <= 1010) return StageTheme::CityOfBeginning;
    if (stage >= 210 && stage <= 222) return StageTheme::Snowland;
    if (stage >= 300 && stage <= 320) return StageTheme::Miyako;
    return StageTheme::Invalid;
}

}  // namespace tw
