#pragma once

#include "stage/stage_theme.h"

namespace tw {

class StageManager {
public:
    static StageTheme GetStageTheme(int stage);
};

}  // namespace tw
