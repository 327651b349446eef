#include "app/runner.h"

#include "app/ads_script.h"
#include "app/authored_bundle_scene.h"
#include "app/character_showcase.h"
#include "app/command_line.h"
#include "app/demo_module.h"
#include "app/game_modules.h"
#include "app/game_server_stand_in.h"
#include "app/live_play.h"
#include "app/live_record.h"
#include "app/net_trace.h"
#include "app/run_trace.h"
#include "app/scene_trace.h"
#include "app/store_script.h"
#include "app/toy_trace.h"
#include "app/traced_input_source.h"
#include "app/ui_controller_trace.h"
#include "core/game_utility_scene.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/wav_capture.h"
#include "engine/base/format.h"
#include "engine/base/local_clock.h"
#include "engine/base/quoted_text.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/live_input_source.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/net/address_policy.h"
#include "engine/net/net_module.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/platform/game_window.h"
#include "engine/platform/local_notifications.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene_library.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/data_folder.h"
#include "online/network/network_request.h"
#include "stage/stage_manager.h"
#include "toys/toy_base.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace app {
namespace {

// Time after a script's last event for what it set going, a shot's flight to
// the goal among them.
constexpr std::int64_t cFramesPastScript = 600;

// An input source that never reports anything, for runs without a script.
class NoInput : public engine::InputSource {
public:
    void produceFrame(std::int64_t, engine::InputFrame&) override {}
};

// Attaches the trace to everything it reports on, and detaches it again
// however the run ends.
class TraceHooks {
public:
    TraceHooks(engine::Engine& engine, RunTrace& trace, engine::InputSource& input, bool traceSound)
        : mEngine(engine),
          mRecorder(engine.get<engine::AudioModule>().kit().recorder()),
          mUi(engine.get<engine::UiModule>()),
          mScenes(trace),
          mControllers(trace),
          mToys(trace),
          mNet(trace) {
        // Sound lines drown what a player would notice; they are printed on request.
        if (traceSound)
            mSoundListener =
                mRecorder.addListener([&trace](const engine::AudioRecord& r) { trace.line("sound", r.line()); });
        mUi.setClickObserver([&trace](const std::string& path) { trace.line("click", path); });
        mUi.setSubmitObserver([&trace](const std::string& path, const std::string& text) {
            trace.line("text", path + " " + engine::quoted(text));
        });
        mEngine.scenes().setObserver(&mScenes);
        engine::Input::setSource(&input);
        tw::UIController::setObserver(&mControllers);
        tw::ToyBase::setObserver(&mToys);
        tw::NetworkRequest::setObserver(&mNet);
    }
    ~TraceHooks() {
        tw::NetworkRequest::setObserver(nullptr);
        tw::ToyBase::setObserver(nullptr);
        tw::UIController::setObserver(nullptr);
        engine::Input::setSource(nullptr);
        mEngine.scenes().setObserver(nullptr);
        mRecorder.removeListener(mSoundListener);
        mUi.setClickObserver(nullptr);
        mUi.setSubmitObserver(nullptr);
    }
    TraceHooks(const TraceHooks&) = delete;
    TraceHooks& operator=(const TraceHooks&) = delete;

private:
    engine::Engine& mEngine;
    engine::AudioRecorder& mRecorder;
    engine::UiModule& mUi;
    int mSoundListener = 0;
    SceneTrace mScenes;
    UIControllerTrace mControllers;
    ToyTrace mToys;
    NetTrace mNet;
};

// The content server's host in every run: the stand-in answers for it, and
// bundles cached under its addresses in one run are found by the next.
constexpr const char* cContentHost = "content.stand-in.example";

// Points the run's game and content server addresses at the stand-in, and
// back afterwards.
class ServerAddress {
public:
    explicit ServerAddress(const GameServerStandIn& server) : mBefore(engine::BuildSettings::current()) {
        engine::BuildSettings settings = mBefore;
        settings.serverUrl = server.baseUrl();
        settings.bundleServerUrl = "http://" + std::string(cContentHost) + std::string(GameServerStandIn::cBundlePath);
        engine::BuildSettings::setCurrent(std::move(settings));
    }
    ~ServerAddress() { engine::BuildSettings::setCurrent(mBefore); }
    ServerAddress(const ServerAddress&) = delete;
    ServerAddress& operator=(const ServerAddress&) = delete;

private:
    engine::BuildSettings mBefore;
};

// No address of the run leaves this machine, whatever a scene or table names.
class LoopbackOnly {
public:
    LoopbackOnly() : mBefore(engine::AddressPolicy::loopbackOnly()) { engine::AddressPolicy::setLoopbackOnly(true); }
    ~LoopbackOnly() { engine::AddressPolicy::setLoopbackOnly(mBefore); }
    LoopbackOnly(const LoopbackOnly&) = delete;
    LoopbackOnly& operator=(const LoopbackOnly&) = delete;

private:
    bool mBefore;
};

// Lets every answer the stand-in is not holding back arrive before the next
// frame, so it lands in the same frame on every run. The real-time bound
// keeps a transfer to anywhere else from stalling the run. A held game
// server answer is not waited for (the game gives up on it in game time);
// a held bundle is, until the download gives up on its own real-time
// limits, so that too ends in the same frame on every run. Then what the
// content server answered is traced.
void settleNet(engine::WebRequests& web, GameServerStandIn& server, RunTrace& trace) {
    if (!server.holdsAnswers()) {
        const std::chrono::seconds patience =
            server.holdsAnswersOn(GameServerStandIn::cBundlePath)
                ? std::chrono::seconds(engine::BuildSettings::current().bundleDeadlineSeconds + 10)
                : std::chrono::seconds(2);
        const auto bound = std::chrono::steady_clock::now() + patience;
        while (web.inFlight() > 0 && std::chrono::steady_clock::now() < bound) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            web.step();
        }
    }
    for (const std::string& exchange : server.takeBundleExchanges()) trace.line("net", exchange);
}

int fail(std::ostream& err, std::string_view message) {
    err << "tiddlewhirl: " << message << '\n';
    return 2;
}

// Empty when `stage` names a stage whose scene there is to enter, packaged
// or in its theme's bundle, which the map downloads from the content
// stand-in; the map would go elsewhere without a word.
std::string refuseStage(std::int32_t stage, const engine::SceneLibrary& library) {
    if (stage != tw::StageManager::cHomeStage && (stage < 0 || stage >= tw::StageManager::cDebugStage)) {
        return engine::format("--stage {0} is not a stage: 0 to {1}, or {2} for home", stage,
                              tw::StageManager::cDebugStage - 1, tw::StageManager::cHomeStage);
    }
    const std::string scene = tw::StageManager::getStageSceneName(stage);
    const std::vector<std::string> sceneFiles = library.sceneNames();
    if (std::find(sceneFiles.begin(), sceneFiles.end(), scene) != sceneFiles.end()) return {};
    const bool downloaded = tw::StageManager::IsNeedBundleLoad(tw::StageManager::GetStageTheme(stage));
    if (downloaded && !AuthoredBundleScene::findFolder(library.root(), scene).empty()) return {};
    return engine::format("--stage {0} has no scene {1} to enter", stage, scene);
}

// The local clock now, to the second, so a replay's --clock holds it exactly.
engine::LocalDateTime heldNow() {
    engine::LocalDateTime now = engine::LocalClock::now();
    now.subsecondTicks = 0;
    return now;
}

int play(const RunOptions& options, std::ostream& out, std::ostream& err, const FrameObserver& afterFrame) {
    if (options.window && (options.inputFile || !options.captures.empty() || options.audioOut)) {
        return fail(err, "--window plays a person's input; --input, --capture and --audio-out are for headless runs");
    }
    const std::filesystem::path dataFolder = engine::DataFolder::resolve(options.dataDir.value_or(""));
    std::error_code ignored;
    if (std::filesystem::exists(dataFolder, ignored) && !std::filesystem::is_directory(dataFolder, ignored)) {
        return fail(err, engine::format("the data folder {0} is a file", dataFolder.string()));
    }
    engine::DataFolder::setCurrent(dataFolder);
    engine::Random::seed(options.seed);
    // A held clock is the run's own: the next run in this process starts on the system's.
    struct HeldClock {
        explicit HeldClock(const std::optional<engine::LocalDateTime>& at) : held(at.has_value()) {
            if (at) engine::LocalClock::set(*at);
        }
        ~HeldClock() {
            if (held) engine::LocalClock::useSystem();
        }
        bool held;
    };
    // A window play holds the clock where it opens, so its recording replays on the same day.
    const std::optional<engine::LocalDateTime> clock =
        options.clock ? options.clock : options.window ? std::optional(heldNow()) : std::nullopt;
    const HeldClock heldClock(clock);
    engine::Analytics::reset();
    engine::Application::reset();
    engine::AppInfo::reset();
    engine::LocalNotifications::reset();
    if (options.language) (void)engine::AppInfo::setSystemLanguage(*options.language);
    scriptAds(parseAdsMode(options.ads).value_or(AdsMode::Finished));
    scriptStore(parseStoreMode(options.store).value_or(StoreMode::Purchased));
    GameServerStandIn gameServer(GameServerRules::load(GameServerRules::defaultPath()),
                                 GameServerStandIn::parseMode(options.gameServer).value_or(GameServerFault::None));
    if (const auto content = GameServerStandIn::parseMode(options.contentServer);
        content && *content != GameServerFault::None) {
        gameServer.script(std::string(GameServerStandIn::cBundlePath), *content);
    }
    ServerAddress serverAddress(gameServer);
    LoopbackOnly loopbackOnly;

    std::optional<engine::ScriptedInputSource> script;
    std::int64_t frames = options.frames;
    if (options.inputFile) {
        engine::InputScriptResult parsed = engine::readInputScript(*options.inputFile);
        if (!parsed.ok()) return fail(err, parsed.error);
        if (!options.framesGiven && !parsed.script.events.empty()) {
            frames = std::max(frames, parsed.script.events.back().frame + cFramesPastScript);
        }
        script.emplace(std::move(parsed.script));
    }
    NoInput noInput;
    engine::InputSource& source = script ? static_cast<engine::InputSource&>(*script) : noInput;

    AuthoredBundleScene bundledScene;  // outlives the engine whose library it lends a scene to
    engine::Engine engine;
    engine.get<engine::NetModule>().requests().standIn(cContentHost, gameServer.portFor(GameServerStandIn::cBundlePath));
    addGameModules(engine);
    engine.add<DemoModule>();
    engine.clock().setFrameTime(options.frameTime);
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::AudioDevice> speaker;  // goes before the engine whose kit it pulls
    std::optional<engine::LiveInputSource> live;
    engine::ScreenSize screen{options.screenWidth, options.screenHeight};
    if (options.window) {
        std::string why;
        window = engine::GameWindow::open(engine, options.screenGiven ? std::optional(screen) : std::nullopt, why);
        if (!window) return fail(err, "--window: " + why);
        screen = window->screen();
        live.emplace();
        speaker = engine::AudioDevice::open(engine.get<engine::AudioModule>().kit());
    }
    engine::Input::setScreenSize(screen.width, screen.height);

    RunTrace trace(out, [&engine] { return engine.clock().frameCount(); });
    TracedInputSource tracedInput(live ? static_cast<engine::InputSource&>(*live) : source, trace);
    TraceHooks hooks(engine, trace, tracedInput, options.traceSound);
    std::optional<engine::WavCapture> audioOut;
    if (options.audioOut) {
        engine::AudioKit& kit = engine.get<engine::AudioModule>().kit();
        kit.startMixing();
        audioOut.emplace(kit.mixer(), options.frameTime);
    }

    std::string error;
    if (options.stage) {
        if (const std::string refusal = refuseStage(*options.stage, engine.library()); !refusal.empty()) {
            return fail(err, refusal);
        }
    }
    const std::string firstScene = options.stage ? tw::StageManager::getStageSceneName(tw::StageManager::cTitle)
                                                 : options.scene;
    const std::vector<std::string> sceneFiles = engine.library().sceneNames();
    if (!options.stage && std::find(sceneFiles.begin(), sceneFiles.end(), firstScene) == sceneFiles.end()) {
        // A stage the game downloads: its authored bundle folder stands in for the server.
        const std::string folder = AuthoredBundleScene::findFolder(engine.library().root(), firstScene);
        if (!folder.empty()) {
            if (!bundledScene.lend(engine.library(), folder, firstScene, error)) return fail(err, error);
            trace.line("scene", firstScene + " from the authored bundle " + folder);
        }
    }
    if (!engine.scenes().loadSceneNow(firstScene, engine::LoadMode::Single, error)) return fail(err, error);
    if (options.stage) {
        // As the title continues a saved game: the map beside the title, which
        // takes the saved route on its first frame; then the title is left for the stage.
        if (!engine.scenes().loadSceneNow(tw::StageManager::cSceneName, engine::LoadMode::Additive, error)) {
            return fail(err, error);
        }
        engine.step();
        auto* stages = tw::GameUtility::findComponent<tw::StageManager>(engine.scenes(), tw::StageManager::cObjectName);
        if (!stages) return fail(err, "the scene StageManager has no _StageManager");
        stages->continueNextStage(*options.stage, tw::StageManager::cTitle);
    }
    if (options.character) {
        engine.scenes()
            .createObject("CharacterShowcase")
            .addComponent<CharacterShowcase>()
            .setUp(*engine::enumFromName<tw::RumbletID>(*options.character),
                   engine::enumFromName<tw::DecorID>(options.decor.value_or("Invalid")).value_or(tw::DecorID::Invalid),
                   [&trace](std::string_view text) { trace.line("chara", text); });
    }
    engine::ScreenCapture& capture = engine.get<engine::ScreenCapture>();
    capture.setObserver([&trace](const std::string& name, int width, int height) {
        trace.line("capture", engine::format("{0} {1}x{2}", name, width, height));
    });
    if (window) {
        const LivePlayCount played = playLive(engine, *window, *live, [&] {
            settleNet(engine.get<engine::NetModule>().requests(), gameServer, trace);
            out.flush();  // a person watches the trace as it happens
        });
        trace.line("app", "quit");
        trace.line("run", "ended");
        writeLiveRecord(options, LiveRecord{.clock = *clock, .screen = screen,
                                            .frames = played.frames, .events = live->events()},
                        err);
        err << engine::format("window: missed {0} of {1} frames\n", played.missed, played.frames);
        return 0;
    }
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // The frame about to run is frameCount() + 1, the number its trace lines carry.
        const std::int64_t next = engine.clock().frameCount() + 1;
        if (std::find(options.captures.begin(), options.captures.end(), next) != options.captures.end()) {
            capture.capture(engine.scenes(), engine::format("capture_{0:D5}.png", next));
        }
        engine.step();
        if (audioOut) audioOut->renderThrough(engine.clock().frameCount());
        settleNet(engine.get<engine::NetModule>().requests(), gameServer, trace);
        if (afterFrame) afterFrame(engine);
        if (engine::Application::quitRequested()) {
            trace.line("app", "quit");
            break;
        }
    }
    trace.line("run", "ended");
    if (audioOut && !audioOut->write(*options.audioOut, error)) return fail(err, error);
    return 0;
}

}  // namespace

int runTiddlewhirl(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   const FrameObserver& afterFrame) {
    ParsedCommandLine parsed = parseCommandLine(args);
    if (!parsed.error.empty()) return fail(err, parsed.error);
    if (parsed.options.showHelp) {
        out << usageText();
        return 0;
    }
    // Read first, so a broken settings file is reported before anything runs.
    const engine::BuildSettings& settings = engine::BuildSettings::current();
    if (parsed.options.showVersion) {
        out << "tiddlewhirl " << settings.version << '\n';
        return 0;
    }
    if (parsed.options.listCharacters) {
        engine::AppInfo::reset();
        if (parsed.options.language) (void)engine::AppInfo::setSystemLanguage(*parsed.options.language);
        listCharacters(out);
        return 0;
    }
    return play(parsed.options, out, err, afterFrame);
}

}  // namespace app
