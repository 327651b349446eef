// Makes the stages of the map that no one made by hand and proves each one
// clearable: `tw_stages --game TIDDLEWHIRL --assets DIR [--seed S] STAGE...`.
// A stage made by hand is only proven. Each stage's scene goes to
// assets/scenes, its winning shots to assets/proofs.
#include "tools/stages/scene_writer.h"
#include "tools/stages/search_targets.h"
#include "tools/stages/shot_search.h"
#include "tools/stages/stage_plan.h"

#include "engine/base/format.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

bool makeStage(const stages::TrialRun& run, const fs::path& assets, unsigned seed, int stage) {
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
        const fs::path sceneFile = assets / "scenes" / (sceneName(stage) + ".json");
        for (int attempt = 0; attempt < cLayoutAttempts && !solution; ++attempt) {
            const stages::StagePlan plan = stages::planStage(stage, seed, attempt);
            writeText(sceneFile, stages::writeScene(plan));
            log(engine::format("layout {0}", attempt));
            solution = stages::solveStage(run, stage, stages::targetOf(plan), log);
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

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    fs::path assets;
    unsigned seed = 0;
    std::vector<int> stageNumbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--list") {
            // Longest first, so the slowest do not come last.
            std::vector<int> all(stages::generatedStages().begin(), stages::generatedStages().end());
            for (const int stage : stages::provenByHand()) all.push_back(stage);
            std::stable_sort(all.begin(), all.end(), [](int a, int b) {
                return stages::routeLength(a) > stages::routeLength(b);
            });
            for (const int stage : all) std::cout << stage << '\n';
            return 0;
        } else {
            stageNumbers.push_back(std::atoi(arg.c_str()));
        }
    }
    if (game.empty() || assets.empty() || stageNumbers.empty()) {
        std::cerr << "usage: tw_stages --game TIDDLEWHIRL --assets DIR [--seed S] STAGE... | --list\n";
        return 2;
    }
    std::string work = (fs::temp_directory_path() / "tw_stages_XXXXXX").string();
    if (!mkdtemp(work.data())) {
        std::cerr << "tw_stages: no work folder\n";
        return 2;
    }
    const stages::TrialRun run(game, work);
    int failed = 0;
    for (const int stage : stageNumbers) failed += makeStage(run, assets, seed, stage) ? 0 : 1;
    fs::remove_all(work);
    return failed == 0 ? 0 : 1;
}
