// Screen captures of the render_demo scene at 1080 x 1920, each against a
// reference measured in the same run:
//   BM_Capture: a whole capture (draw, encode, atomic write) ÷ encoding the
//     same frame to PNG alone;
//   BM_IdleFrame: a frame with the capture module and no request ÷ the same
//     frame without the module (expected ≈ 1);
//   BM_StageFrameDraw: drawing stage 1 in play at 540 x 960 (the draw list
//     built and rasterised, the pixels read back) ÷ drawing an empty frame
//     of that size; the budget is 4 ms of the 16.7 ms frame.

#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "bench/against_reference.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame_renderer.h"
#include "engine/storage/asset_paths.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/render/png_codec.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

class DemoEngine {
public:
    explicit DemoEngine(bool withCapture) {
        mEngine.input().setScreen({1080, 1920});
        if (withCapture) mCapture = &mEngine.add<engine::ScreenCapture>();
        std::string error;
        if (!mEngine.scenes().loadSceneNow("render_demo", engine::LoadMode::Single, error)) throw std::runtime_error(error);
        mEngine.step();
    }
    void step(bool capture) {
        if (capture) mCapture->capture(mEngine.scenes(), "bench_capture.png");
        mEngine.step();
    }

private:
    engine::Engine mEngine;
    engine::ScreenCapture* mCapture = nullptr;
};

std::filesystem::path benchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "tw_capture_bench";
    std::filesystem::create_directories(folder);
    engine::DataFolder::setCurrent(folder);
    return folder;
}

void BM_Capture(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const auto folder = benchFolder();
    DemoEngine demo(true);
    demo.step(true);
    std::ifstream in(folder / "bench_capture.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const engine::Frame frame = *engine::decodePng(bytes, 8192).frame;
    againstReference(state, [&] { demo.step(true); }, [&] { benchmark::DoNotOptimize(engine::encodePng(frame)); });
}
BENCHMARK(BM_Capture)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    benchFolder();
    DemoEngine with(true);
    DemoEngine without(false);
    againstReference(state, [&] { with.step(false); }, [&] { without.step(false); });
}
BENCHMARK(BM_IdleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Stage 1 as the game plays it, through its intro to the ball at rest.
class StageInPlay {
public:
    StageInPlay() {
        engine::Random::seed(7);
        app::addGameModules(mEngine);
        mEngine.library().setRoot(engine::AssetPaths::root());
        mEngine.input().setScreen({cWidth, cHeight});
        std::string error;
        if (!mEngine.scenes().loadSceneNow("Stage0001", engine::LoadMode::Single, error)) throw std::runtime_error(error);
        for (int i = 0; i < 600 && !resting(); ++i) mEngine.step();
        if (!resting()) throw std::runtime_error("stage 1 never came to rest");
    }
    engine::DrawList frame() {
        const auto canvases = engine::UiRaycaster(mEngine.get<engine::UiModule>().canvases(), mEngine.scenes()).drawOrder();
        return mBuilder.build(mEngine.scenes(), canvases, cWidth, cHeight);
    }

    static constexpr int cWidth = 540;
    static constexpr int cHeight = 960;

private:
    bool resting() {
        const tw::Rumblet* ball = tw::GameUtility::findComponentIfAny<tw::Rumblet>(mEngine.scenes(), "Pip");
        return ball && ball->isCharaState(tw::CharaState::Idle);
    }
    engine::Engine mEngine;
    engine::DrawListBuilder mBuilder;
};

// Apart, so that callgrind counts either frame alone, rasterised on the
// calling thread:
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*drawStageFrame*'
//     capture_bench --benchmark_filter=BM_StageFrameDraw
[[gnu::noinline]] std::optional<engine::Frame> drawStageFrame(StageInPlay& stage, engine::FrameRenderer& renderer,
                                                              std::string& error) {
    return renderer.draw(stage.frame(), error);
}
[[gnu::noinline]] std::optional<engine::Frame> drawEmptyFrame(const engine::DrawList& empty,
                                                              engine::FrameRenderer& renderer, std::string& error) {
    return renderer.draw(empty, error);
}

void BM_StageFrameDraw(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    benchFolder();
    StageInPlay stage;
    engine::FrameRenderer renderer;
    engine::DrawList empty;
    empty.width = StageInPlay::cWidth;
    empty.height = StageInPlay::cHeight;
    empty.cameras.push_back({});
    std::string error;
    // The first draws compile the shaders: no frame's cost.
    renderer.draw(stage.frame(), error);
    renderer.draw(empty, error);
    againstReference(
        state, [&] { benchmark::DoNotOptimize(drawStageFrame(stage, renderer, error)); },
        [&] { benchmark::DoNotOptimize(drawEmptyFrame(empty, renderer, error)); });
}
BENCHMARK(BM_StageFrameDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
