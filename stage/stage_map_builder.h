#pragma once

#include <string>

namespace engine {
class SceneManager;
class Transform;
}  // namespace engine

namespace tw {

class StageRouteTable;

// Puts the stage map's icons and routes under its "Maps" object, from the
// route table: an icon "Stage{0:D4}" for every stage with a place, and a
// route "Route{0:D4}_{1:D4}" under "Routes" for every goal that joins two
// icons. Home's authored icon, Stage0000, moves to home's place; routes to
// home are left out, as the way home ends the run and shows no map.
class StageMapBuilder {
public:
    static constexpr const char* cIconTemplate = "MapStageIcon";
    static constexpr const char* cRouteTemplate = "MapRoute";
    static constexpr float cIconSize = 100.0f;  // map units; routes run between icon edges

    static void build(engine::SceneManager& scenes, engine::Transform& maps, const StageRouteTable& table);
    // The number an icon shows: two digits, those of the tutorial's place for 1000 and up.
    static std::string iconLabel(int stage);
};

}  // namespace tw
