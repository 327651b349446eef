#include "app/runner.h"

#include "app/character_showcase.h"
#include "app/command_line.h"
#include "app/demo_module.h"
#include "app/game_modules.h"
#include "app/run_trace.h"
#include "app/scene_trace.h"
#include "app/traced_input_source.h"
#include "app/ui_controller_trace.h"
#include "engine/audio/audio_recorder.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/data_folder.h"
#include "ui/ui_controller.h"

#include <optional>

namespace app {
namespace {

// An input source that never reports anything, for runs without a script.
class NoInput : public engine::InputSource {
public:
    void produceFrame(std::int64_t, engine::InputFrame&) override {}
};

// Attaches the trace to everything it reports on, and detaches it again
// however the run ends.
class TraceHooks {
public:
    TraceHooks(engine::Engine& engine, RunTrace& trace, engine::InputSource& input)
        : mEngine(engine),
          mRecorder(engine.get<engine::AudioModule>().kit().recorder()),
          mUi(engine.get<engine::UiModule>()),
          mScenes(trace),
          mControllers(trace) {
        mSoundListener = mRecorder.addListener([&trace](const engine::AudioRecord& r) { trace.line("sound", r.line()); });
        mUi.setClickObserver([&trace](const std::string& path) { trace.line("click", path); });
        mUi.setSubmitObserver([&trace](const std::string& path, const std::string& text) {
            trace.line("text", path + " \"" + text + "\"");
        });
        mEngine.scenes().setObserver(&mScenes);
        engine::Input::setSource(&input);
        tw::UIController::setObserver(&mControllers);
    }
    ~TraceHooks() {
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
};

int fail(std::ostream& err, std::string_view message) {
    err << "tiddlewhirl: " << message << '\n';
    return 2;
}

int play(const RunOptions& options, std::ostream& out, std::ostream& err) {
    engine::DataFolder::setCurrent(engine::DataFolder::resolve(options.dataDir.value_or("")));
    engine::Random::seed(options.seed);
    engine::Analytics::reset();
    engine::Application::reset();
    engine::AppInfo::reset();
    if (options.language) (void)engine::AppInfo::setSystemLanguage(*options.language);

    std::optional<engine::ScriptedInputSource> script;
    if (options.inputFile) {
        engine::InputScriptResult parsed = engine::readInputScript(*options.inputFile);
        if (!parsed.ok()) return fail(err, parsed.error);
        script.emplace(std::move(parsed.script));
    }
    NoInput noInput;
    engine::InputSource& source = script ? static_cast<engine::InputSource&>(*script) : noInput;

    engine::Engine engine;
    addGameModules(engine);
    engine.add<DemoModule>();
    engine.clock().setFrameTime(options.frameTime);
    engine::Input::setScreenSize(options.screenWidth, options.screenHeight);

    RunTrace trace(out, [&engine] { return engine.clock().frameCount(); });
    TracedInputSource tracedInput(source, trace);
    TraceHooks hooks(engine, trace, tracedInput);

    std::string error;
    if (!engine.scenes().loadSceneNow(options.scene, engine::LoadMode::Single, error)) return fail(err, error);
    if (options.character) {
        engine.scenes()
            .createObject("CharacterShowcase")
            .addComponent<CharacterShowcase>()
            .setUp(*engine::enumFromName<tw::RumbletID>(*options.character),
                   engine::enumFromName<tw::DecorID>(options.decor.value_or("Invalid")).value_or(tw::DecorID::Invalid),
                   [&trace](std::string_view text) { trace.line("chara", text); });
    }
    for (std::int64_t frame = 0; frame < options.frames; ++frame) {
        engine.step();
        if (engine::Application::quitRequested()) {
            trace.line("app", "quit");
            break;
        }
    }
    trace.line("run", "ended");
    return 0;
}

}  // namespace

int runTiddlewhirl(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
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
        listCharacters(out);
        return 0;
    }
    return play(parsed.options, out, err);
}

}  // namespace app
