// Makes the stages of the map that no one made by hand and proves each one
// clearable, playing it with the game itself: `tw_stages --game TIDDLEWHIRL
// --packer TW_BUNDLES --bundles PACKED_DIR --assets DIR [--seed S] STAGE...`.
// A stage made by hand is only proven. Each stage's scene goes where the
// loader finds it, its winning shots to assets/proofs.
#include "tools/stages/scene_writer.h"
#include "tools/stages/search_targets.h"
#include "tools/stages/shot_search.h"
#include "tools/stages/stage_plan.h"

#include "engine/base/format.h"
#include "stage/stage_manager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int cLayoutAttempts = 6;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string sceneName(int stage) { return engine::format("Stage{0:D4}", stage); }

// A stage made by hand lives in assets/scenes or in one bundle folder.
fs::path handSceneFile(const fs::path& assets, int stage) {
    const fs::path plain = assets / "scenes" / (sceneName(stage) + ".json");
    if (fs::exists(plain)) return plain;
    for (const fs::directory_entry& bundle : fs::directory_iterator(assets / "bundles")) {
        const fs::path file = bundle.path() / "scenes" / (sceneName(stage) + ".json");
        if (fs::exists(file)) return file;
    }
    return plain;
}

// Packs the bundles again after a bundle stage changed, one maker at a time,
// so no maker packs a folder another is writing to.
class BundlePacking {
public:
    BundlePacking(std::string packer, fs::path out, fs::path assets)
        : mPacker(std::move(packer)), mOut(std::move(out)), mAssets(std::move(assets)) {}

    void write(const fs::path& sceneFile, const std::string& text) const {
        const bool bundled = sceneFile.parent_path().parent_path().parent_path() == mAssets / "bundles";
        if (!bundled) {
            writeText(sceneFile, text);
            return;
        }
        const int lock = ::open((mOut.string() + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
        ::flock(lock, LOCK_EX);
        writeText(sceneFile, text);
        const std::string command = "'" + mPacker + "' '" + mOut.string() + "' '" + (mAssets / "bundles").string() + "'";
        if (std::system(command.c_str()) != 0) std::cerr << "tw_stages: packing the bundles failed\n";
        ::flock(lock, LOCK_UN);
        ::close(lock);
    }

private:
    std::string mPacker;
    fs::path mOut;
    fs::path mAssets;
};

// The proof played as the tests play it, to its end.
bool replays(const stages::TrialRun& run, const stages::Solution& solution) {
    const stages::Proof& proof = solution.proof;
    const long last = stages::shotEnd(proof.shots.back());
    return run.play(proof.stage, stages::writeEvents(proof), last + 600, 99).goal.has_value();
}

bool makeStage(const stages::TrialRun& run, const BundlePacking& packing, const fs::path& assets, unsigned seed,
               int stage) {
    auto log = [stage](const std::string& text) { std::cout << sceneName(stage) << ": " << text << std::endl; };
    std::optional<stages::Solution> solution;
    int layout = -1;
    if (stages::isHandAuthored(stage)) {
        const std::optional<stages::SearchTarget> target = stages::targetOfScene(stage, readText(handSceneFile(assets, stage)));
        if (!target) {
            log("no scene with a star to prove");
            return false;
        }
        solution = stages::solveStage(run, stage, *target, log);
    } else {
        const fs::path sceneFile = assets / stages::sceneFolder(stage) / (sceneName(stage) + ".json");
        for (int attempt = 0; attempt < cLayoutAttempts && !solution; ++attempt) {
            const stages::StagePlan plan = stages::planStage(stage, seed, attempt);
            packing.write(sceneFile, stages::writeScene(plan));
            log(engine::format("layout {0}", attempt));
            solution = stages::solveStage(run, stage, stages::targetOf(plan), log);
            if (solution && !replays(run, *solution)) {
                log("the proof does not replay");
                solution.reset();
            }
            layout = attempt;
        }
    }
    if (!solution) {
        log("not proven");
        return false;
    }
    solution->proof.layout = layout;
    solution->proof.seed = seed;
    writeText(assets / "proofs" / (sceneName(stage) + ".txt"), stages::writeProof(solution->proof, solution->goalFrame));
    return true;
}

// One job a line: a bundle's stages together, since they share its packing,
// the longest jobs first so the slowest do not come last.
void listJobs(std::ostream& out) {
    std::map<tw::BundleID, std::vector<int>> jobs;
    std::vector<int> alone;
    for (const std::span<const int> list : {stages::generatedStages(), stages::provenByHand()}) {
        for (const int stage : list) {
            const tw::BundleID bundle = tw::StageManager::Theme2BundleID(tw::StageManager::GetStageTheme(stage));
            if (bundle == tw::BundleID::Invalid || stages::isHandAuthored(stage)) {
                alone.push_back(stage);
            } else {
                jobs[bundle].push_back(stage);
            }
        }
    }
    for (const auto& [bundle, list] : jobs) {
        // No blank at the end: xargs -L would read on into the next line.
        for (std::size_t i = 0; i < list.size(); ++i) out << (i == 0 ? "" : " ") << list[i];
        out << '\n';
    }
    std::stable_sort(alone.begin(), alone.end(),
                     [](int a, int b) { return stages::routeLength(a) > stages::routeLength(b); });
    for (const int stage : alone) out << stage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    std::string packer;
    fs::path bundles;
    fs::path assets;
    unsigned seed = 0;
    std::vector<int> stageNumbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (arg == "--packer" && i + 1 < argc) {
            packer = argv[++i];
        } else if (arg == "--bundles" && i + 1 < argc) {
            bundles = argv[++i];
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--list") {
            listJobs(std::cout);
            return 0;
        } else {
            stageNumbers.push_back(std::atoi(arg.c_str()));
        }
    }
    if (game.empty() || packer.empty() || bundles.empty() || assets.empty() || stageNumbers.empty()) {
        std::cerr << "usage: tw_stages --game TIDDLEWHIRL --packer TW_BUNDLES --bundles PACKED_DIR --assets DIR "
                     "[--seed S] STAGE... | --list\n";
        return 2;
    }
    std::string work = (fs::temp_directory_path() / "tw_stages_XXXXXX").string();
    if (!mkdtemp(work.data())) {
        std::cerr << "tw_stages: no work folder\n";
        return 2;
    }
    const stages::TrialRun run(game, work);
    const BundlePacking packing(packer, bundles, assets);
    int failed = 0;
    for (const int stage : stageNumbers) failed += makeStage(run, packing, assets, seed, stage) ? 0 : 1;
    fs::remove_all(work);
    return failed == 0 ? 0 : 1;
}
