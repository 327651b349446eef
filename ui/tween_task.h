#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/data_tree.h"
#include "engine/scene/field_context.h"

#include <cstdint>
#include <string>

namespace tw {

#define TW_TWEEN_TASK_TYPE_MEMBERS(X) \
    X(None, -1)                       \
    X(DoTask, 0)                      \
    X(ReverseTask, 1)                 \
    X(Wait, 2)                        \
    X(WaitUntil, 3)                   \
    X(Loop, 4)                        \
    X(Disable, 5)                     \
    X(LoopNoReset, 6)                 \
    X(DoneTask, 7)                    \
    X(DoneTaskR, 8)
TW_ENUM(TweenTaskType, std::int32_t, TW_TWEEN_TASK_TYPE_MEMBERS)
#undef TW_TWEEN_TASK_TYPE_MEMBERS

// One entry of a controller's task list: a tween task id for the play and
// done entries, a number of frames for Wait, unread by the others.
struct TweenTask {
    TweenTaskType TaskType = TweenTaskType::None;
    std::int32_t Param = 0;
};

// Scene data: {"TaskType": "Wait", "Param": 30}; Param may be left out.
// Found by argument-dependent lookup when a field holds TweenTasks.
bool readValue(engine::DataValue j, TweenTask& out, engine::FieldContext& context, std::string& error);

}  // namespace tw
