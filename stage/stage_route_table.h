#pragma once

#include "engine/base/math_types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The stage map's own table, the packaged text "StageRoutes": for each stage
// the place of its icon on the map and the stages its goals lead to, one goal
// each (home's row: the hub's ways out). The map draws its icons and routes
// from it; the stage maker writes the stages' goals from it.
class StageRouteTable {
public:
    static constexpr const char* cResourceName = "StageRoutes";

    struct Stage {
        std::int32_t number = 0;
        std::optional<engine::Vector2> icon;  // map units; none: no icon
        std::vector<std::int32_t> next;
    };
    struct Result;

    // The first fault, by line, in `error`; the stages read before it stay.
    static Result read(std::string_view text);
    // The packaged table; a fault is logged and leaves what was read.
    static StageRouteTable load();

    // In stage number order, home (9999) last.
    const std::map<std::int32_t, Stage>& stages() const { return mStages; }
    const Stage* find(std::int32_t number) const;

private:
    std::map<std::int32_t, Stage> mStages;
};

struct StageRouteTable::Result {
    StageRouteTable table;
    std::string error;
    bool ok() const { return error.empty(); }
};

}  // namespace tw
