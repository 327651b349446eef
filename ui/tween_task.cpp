/*
 * Reads one task from scene data, refusing non-objects, a missing TaskType and unknown names. The
 * first failure stops the reading.
 */
#include "ui/tween_task.h"

#include "engine/scene/field_value.h"

namespace tw {

bool readValue(engine::DataValue j, TweenTask& out, engine::FieldContext& context, std::string& error) {
    if (!j.isObject()) return engine::detail::fail(error, "expected a task {TaskType, Param}");
    if (!j.contains("TaskType")) return engine::detail::fail(error, "a task needs a TaskType");
    // Filled in place of out, so a failed read leaves the caller's task unchanged; Param stays 0
    // when absent.
    TweenTask parsed;
    for (const auto [name, value] : j.members()) {
        const bool ok = name == "TaskType" ? engine::readValue(value, parsed.TaskType, context, error)
                        : name == "Param"  ? engine::readValue(value, parsed.Param, context, error)
                                           : engine::detail::fail(error, "unknown task field '" + std::string(name) + "'");
        if (!ok) return false;
    }
    out = parsed;
    return true;
}

}  // namespace tw
