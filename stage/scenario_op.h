#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Command kinds of the scenario script; the member names are the command
// names the script text uses, letter case and all.
#define TW_SCENARIO_OP_MEMBERS(X)                                                                \
    X(Invalid, -1) X(BEGIN) X(FINISH) X(TALK) X(TALKVAL) X(ASK) X(ASKVAL) X(ANSWER) X(JUMP) X(JUMPIF) \
        X(JUMPVAL) X(LABEL) X(EVENT) X(EFFECT) X(WAIT) X(LEAVE) X(CLOSE) X(HINT) X(End)
TW_ENUM(ScenarioOp, std::int32_t, TW_SCENARIO_OP_MEMBERS)
#undef TW_SCENARIO_OP_MEMBERS

}  // namespace tw
