// Load and save of the largest image play makes (five members, all 102
// characters owned, a 200-stage route), each beside a reference step in the
// same loop: a save beside a bare write + fsync of the same bytes, a load
// beside a parse of the same bytes from memory. The ratio counter is the
// manager's time over the reference's.
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "stage/save_data_manager.h"
#include "stage/save_image.h"
#include "tests/stage/score_data_samples.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Made on first use, removed when the program ends.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-save-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        mPath = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

const std::filesystem::path& benchFolder() {
    static const BenchFolder folder;
    return folder.path();
}

void prepare() {
    engine::Log::setConsoleEnabled(false);
    engine::DataFolder::setCurrent(benchFolder());
    tw::SaveDataManager::reset();
    tw::SaveDataManager::mScoreData = tw::samples::fullScoreData(200);
}

void bareWriteAndSync(const std::vector<std::uint8_t>& bytes) {
    const std::string path = (benchFolder() / "bare.dat").string();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    if (::fsync(fd) != 0) std::abort();
    ::close(fd);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void parseOnly(const std::vector<std::uint8_t>& bytes) {
    tw::ScoreData parsed;
    if (tw::SaveImage::read(bytes, parsed) != tw::ImageCheck::Passed) std::abort();
    benchmark::DoNotOptimize(parsed.mMoney);
}

// Runs `step` under the benchmark's clock and `reference` beside it, and
// reports the reference's time (as `referenceName`_us) and the ratio.
template <class Step, class Reference>
void against(benchmark::State& state, const std::vector<std::uint8_t>& image, const std::string& referenceName,
             Step step, Reference reference) {
    double own = 0;
    double other = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        const Clock::time_point middle = Clock::now();
        reference(image);
        const Clock::time_point end = Clock::now();
        own += seconds(middle - start);
        other += seconds(end - middle);
        state.SetIterationTime(seconds(middle - start));
    }
    state.counters[referenceName + "_us"] = benchmark::Counter(other * 1e6 / double(state.iterations()));
    state.counters["ratio_to_" + referenceName] = own / other;
    state.counters["image_bytes"] = double(image.size());
}

void BM_SaveFullImage(benchmark::State& state) {
    prepare();
    const std::vector<std::uint8_t> image = tw::SaveDataManager::Save(true).value();
    against(state, image, "bare_write_fsync", [] {
        if (!tw::SaveDataManager::Save(false)) std::abort();
    }, bareWriteAndSync);
}

void BM_LoadFullImage(benchmark::State& state) {
    prepare();
    const std::vector<std::uint8_t> image = tw::SaveDataManager::Save(true).value();
    if (!tw::SaveDataManager::Save(false)) std::abort();
    against(state, image, "parse", [] {
        tw::SaveDataManager::Load(false);
        benchmark::DoNotOptimize(tw::SaveDataManager::mScoreData.mMoney);
    }, parseOnly);
    if (tw::SaveDataManager::mScoreData.mCurrentRoutes->size() != 200) std::abort();  // it really loaded
}

BENCHMARK(BM_SaveFullImage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFullImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
