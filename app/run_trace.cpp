#include "app/run_trace.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/analytics.h"

namespace app {
namespace {

// Info lines of the classes whose news a player would notice (progress
// loaded and saved, the run of a stage, windows and hints, what the HUD
// shows, texts typed out, the star drop and the goal's rise, contacts and
// shots in the demos, the heavy toys' rides, the bosses).
bool isPlayerVisible(std::string_view message) {
    for (std::string_view tag :
         {"[SequenceData]", "[World]", "[UIManagerWindow]", "[UIManagerHint]", "[UIManager2D]", "[TextTypeWriter]",
          "[HudDemo]", "[WindowDemo]", "[StageManager]", "[UIScoreBoard]", "[SequenceLoader]", "[ScoreScene]",
          "[StarDrop]", "[GoalStar]", "[ShotDriver]", "[HomeStage]", "[BlockWall]", "[ContactReporter]",
          "[EndEditEcho]", "[TouchDemo]", "[ToyCannon]", "[ToyBoat]", "[ToyLift]", "[ToyActivator]", "[SkillDemo]",
          "[UIManagerTitle]", "[Prologue]", "[UICharaSelect]", "[UIManagerCH]", "[UIGameMenu]", "[UIHowHelp]",
          "[UIMemberLevel]", "[LocalNotifier]", "[MenuDemo]", "[UIMiniWindow]", "[UISnapshot]", "[ResultsDemo]",
          "[SnapshotDemo]", "[UIScoutWindow]", "[ScoutDemo]", "[SeasonEvent]", "[BossHawk]", "[BossShou]"}) {
        if (message.starts_with(tag)) return true;
    }
    return false;
}

// News of the ball and its kin reads as "ball: ...", "skill: ..." and so on.
struct NewsTag {
    std::string_view tag;
    std::string_view what;
};
constexpr NewsTag cNewsTags[] = {{"[Rumblet] skill ", "skill"},
                                 {"[Rumblet] ", "ball"},
                                 {"[ReplayManager] ", "replay"},
                                 {"[Rumbball] ", "capsule"}};

}  // namespace

RunTrace::RunTrace(std::ostream& out, FrameSource frame)
    : mOut(out),
      mFrame(std::move(frame)),
      mLogSink(engine::Log::addSink([this](engine::LogLevel level, std::string_view message) {
          if (level == engine::LogLevel::Info) {
              for (const NewsTag& news : cNewsTags) {
                  if (!message.starts_with(news.tag)) continue;
                  line(news.what, message.substr(news.tag.size()));
                  return;
              }
          }
          if (level >= engine::LogLevel::Warning || isPlayerVisible(message)) line(engine::logLevelName(level), message);
      })),
      mAnalyticsListener(engine::Analytics::addListener(
          [this](const engine::AnalyticsEvent& event) { line("analytics", event.describe()); })) {
    // The trace carries the warnings; printing them twice would break the
    // line-by-line comparison of two runs.
    engine::Log::setConsoleEnabled(false);
}

RunTrace::~RunTrace() {
    engine::Log::removeSink(mLogSink);
    engine::Analytics::removeListener(mAnalyticsListener);
    engine::Log::setConsoleEnabled(true);
}

void RunTrace::line(std::string_view what, std::string_view text) {
    mOut << engine::format("{0:D5} {1}: {2}", mFrame(), what, text) << '\n';
}

}  // namespace app
