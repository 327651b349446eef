#pragma once

// Everything the game needs for arithmetic on numbers, vectors and rotations.
#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"
