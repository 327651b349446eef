// The stage map's per-frame work while a change of scene waits for the tap,
// on a full map (icons 0-300 and 1000-1010, a route to each next stage):
// heap allocations per frame beyond the idle frame's (the target is zero),
// and the frame's time as a ratio to the same frame with the map idle.
#include "app/game_modules.h"
#include "bench/heap_count.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/object_spec.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stage/save_data_manager.h"
#include "stage/stage_manager.h"
#include "ui/ui_stage_route.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace engine;

SceneObject& uiObject(SceneManager& scenes, const std::string& name, Transform& parent, Vector2 at) {
    SceneObject& object = scenes.createObject(name, &parent);
    object.addComponent<RectTransform>().setAnchoredPosition(at);
    object.addComponent<Image>();
    return object;
}

// The map built in code, so that it holds every icon the game can have.
tw::StageManager& fullMap(SceneManager& scenes) {
    SceneObject& root = scenes.createObject(tw::StageManager::cObjectName);
    Transform& canvas = scenes.createObject("Canvas", &root.transform()).transform();
    Transform& maps = uiObject(scenes, "Maps", canvas, {0.0f, 0.0f}).transform();
    Transform& routes = uiObject(scenes, "Routes", maps, {0.0f, 0.0f}).transform();
    const auto iconAt = [](int n) { return Vector2(float(n % 50) * 120.0f, float(n / 50) * 160.0f); };
    const auto addRoute = [&](int from, int to) {
        SceneObject& way = uiObject(scenes, format("Route{0:D4}_{1:D4}", from, to), routes, iconAt(from));
        uiObject(scenes, "Dot", way.transform(), {0.0f, 0.0f});
        auto& route = way.addComponent<tw::UIStageRoute>();
        route.From = from;
        route.To = to;
    };
    for (int n = 0; n <= tw::StageManager::cMaxStage; n = n == tw::StageManager::cSkipStage ? 1000 : n + 1) {
        SceneObject& icon = uiObject(scenes, format("Stage{0:D4}", n), maps, iconAt(n));
        uiObject(scenes, "Flag", icon.transform(), {30.0f, 40.0f});
        if (n != tw::StageManager::cSkipStage && n != tw::StageManager::cMaxStage) {
            addRoute(n, n + 1);
        }
    }
    uiObject(scenes, "Pippip", maps, {0.0f, 0.0f});
    uiObject(scenes, "FlagAnimation", maps, {0.0f, 0.0f});
    uiObject(scenes, "BGMask", canvas, {0.0f, 0.0f});
    Transform& panel = uiObject(scenes, "SelectStartStage", canvas, {0.0f, 0.0f}).transform();
    uiObject(scenes, "Gauge", uiObject(scenes, "GaugeBG", panel, {0.0f, 0.0f}).transform(), {0.0f, 0.0f});
    auto& stages = root.addComponent<tw::StageManager>();
    stages.spRouteHL = {.name = "route_hl", .width = 32, .height = 12};
    stages.spRouteN = {.name = "route_n", .width = 32, .height = 12};
    return stages;
}

struct FrameCost {
    double seconds = 0.0;
    long long allocations = 0;
};

FrameCost frames(Engine& engine, int count) {
    const long long before = bench::gAllocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) engine.step();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(t1 - t0).count(), bench::gAllocations.load() - before};
}

void BM_MapFrameInATransition(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tw_stage_map_bench";
    std::filesystem::create_directories(data);
    DataFolder::setCurrent(data);
    Log::setConsoleEnabled(false);
    constexpr int cFrames = 2000;
    double transitionOverIdle = 0.0;
    double extraAllocations = 0.0;
    for (auto _ : state) {
        Engine engine;
        app::addGameModules(engine);
        // The next stage: a scene with nothing in it, so that the map's work is the difference.
        ObjectSpec field;
        field.name = "Field";
        engine.library().addScene("Stage0013", {field});
        tw::StageManager& stages = fullMap(engine.scenes());
        for (int i = 0; i < 3; ++i) engine.step();
        *tw::SaveDataManager::mScoreData.mCurrentRoutes = {12, 13};
        (void)frames(engine, 60);  // steady state
        const FrameCost idle = frames(engine, cFrames);

        stages.continueNextStage(13, 12);
        while (stages.isLoading() && !engine.scenes().getSceneByName("Stage0013")) engine.step();
        (void)frames(engine, 180);  // past the marker walk, waiting for the tap
        const FrameCost busy = frames(engine, cFrames);
        if (!stages.isLoading()) state.SkipWithError("the change of scene ended before it was measured");

        transitionOverIdle = idle.seconds > 0.0 ? busy.seconds / idle.seconds : 0.0;
        extraAllocations = double(busy.allocations - idle.allocations) / double(cFrames);
        benchmark::DoNotOptimize(stages.getMapPos());
    }
    state.counters["transition_over_idle"] = transitionOverIdle;
    state.counters["map_allocs_per_frame"] = extraAllocations;
    Log::setConsoleEnabled(true);
    DataFolder::resetCurrent();
}

}  // namespace

BENCHMARK(BM_MapFrameInATransition)->Iterations(3)->Unit(benchmark::kMillisecond);
