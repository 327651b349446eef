#pragma once

// GameUtility, the game's static helpers, in three groups.
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "core/game_utility_text.h"
