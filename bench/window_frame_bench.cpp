// A frame of the title in the game's window at 540 x 960 (step, draw,
// present) ÷ the offscreen draw of the same frame alone, measured in the
// same run. Needs a display: run it under `xvfb-run -a` on a machine
// without one. The window holds 60 frames a second while the frame stays
// under 16.7 ms.

#include "app/game_modules.h"
#include "bench/against_reference.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/platform/game_window.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_raycaster.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WindowFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Engine engine;
    app::addGameModules(engine);
    std::string error;
    auto window = engine::GameWindow::open(engine, engine::ScreenSize{540, 960}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.input().setScreen(window->screen());
    if (!engine.scenes().loadSceneNow("Title", engine::LoadMode::Single, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawListBuilder builder;
    engine::FrameRenderer renderer;
    auto offscreen = [&] {
        const engine::UiRaycaster raycaster(engine.get<engine::UiModule>().canvases(), engine.scenes());
        const std::vector<engine::Canvas*> canvases = raycaster.drawOrder();
        benchmark::DoNotOptimize(renderer.draw(builder.build(engine.scenes(), canvases, 540, 960), error));
    };
    againstReference(
        state,
        [&] {
            (void)window->pollEvents(false);
            engine.step();
        },
        offscreen);
    state.counters["presented"] = benchmark::Counter(window->framesPresented());
}
BENCHMARK(BM_WindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
