// Screen captures of the render_demo scene at 1080 x 1920, each against a
// reference measured in the same run:
//   BM_Capture: a whole capture (draw, encode, atomic write) ÷ encoding the
//     same frame to PNG alone;
//   BM_IdleFrame: a frame with the capture module and no request ÷ the same
//     frame without the module (expected ≈ 1).

#include "bench/against_reference.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/render/png_codec.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

}  // namespace
