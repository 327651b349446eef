/*
 * Plays the fruit keeper's talk from start to finish with no player, once for each way its
 * questions can be answered. A host component feeds ScenarioPlayer scripted answers, applies the
 * script's events to the SequenceData singleton and sets the talk's flags again after each one, so
 * later branches react to earlier events. The fixture starts a new host per run and steps the
 * engine until the script ends, and the tests read the lists the host gathered. The save and the
 * answers must be in place before the sequence starts.
 */
#include "app/game_modules.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"
#include "home/fruit_tree_state.h"
#include "screens/ui_messages.h"
#include "stage/scenario_player.h"
#include "stage/sequence_data.h"
#include "tests/home/fruit_save.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int cScenario = 101;
constexpr double cNow = 1.9e9;  // seconds on the local clock
constexpr double cHour = 3600.0;

// Plays the keeper's talk the way the hub hosts it, answering each question
// from a list, and changes the save as the shop's events would, so the
// script's flags after an event are those the player would meet.
class WalkingHost : public engine::Component {
public:
    std::vector<int> answers;        // taken in order; past the end, 0
    // Grows in step with choiceCounts, one entry per question, so index k means the same question
    // in both.
    std::vector<int> answersTaken;
    std::vector<int> choiceCounts;   // of each question met, in order
    std::vector<int> shown;          // message ids: talks, questions, choices
    std::vector<int> events;
    std::vector<std::string> faults;
    bool finished = false;
    bool fruitsFirstTalk = true;

    void bind() {
        ScenarioPlayer::setTalkCallbacks([this](int id) { shown.push_back(id); }, [] { return false; });
        ScenarioPlayer::setAskCallbacks(
            [this](int question, std::span<const std::int32_t> choices) {
                shown.push_back(question);
                shown.insert(shown.end(), choices.begin(), choices.end());
                choiceCounts.push_back(static_cast<int>(choices.size()));
                const std::size_t k = answersTaken.size();
                // The number of answers already taken is the index of this question. With answers
                // {1}, the first question gets 1 and the second, at k = 1, falls back to 0.
                answersTaken.push_back(k < answers.size() ? answers[k] : 0);
            },
            [] { return false; }, [this] { return answersTaken.empty() ? -1 : answersTaken.back(); });
        ScenarioPlayer::setActionCallbacks({}, {}, {}, {});
        ScenarioPlayer::setEndCallbacks({}, {});
    }

    engine::Sequence seq_Walk() {
        ScenarioPlayer::beginScenario(cScenario);
        refreshTalk();
        bind();
        // step() gives a negative number at the end, a positive one for an event to run and 0 for
        // neither. An event runs before the wait, so its flags are in place when step() is next
        // called.
        for (int r = ScenarioPlayer::step(); r >= 0; r = ScenarioPlayer::step()) {
            if (r > 0) runEvent(r);
            co_await ScenarioPlayer::waitStep();
        }
        finished = true;
    }

private:
    SequenceData& data() { return SequenceData::GetInstance(); }

    // cNow does not advance with the frames, so trees do not ripen during a walk.
    void refreshTalk() { FruitTreeState::applyToTalk(FruitTreeState::talkState(data(), fruitsFirstTalk, cNow)); }

    void check(bool allowed, int event, const char* rule) {
        if (!allowed) faults.push_back("event " + std::to_string(event) + " without " + rule);
    }

    // What the shop's events do to the save, as far as the script can see it.
    void runEvent(int event) {
        events.push_back(event);
        // The flags still date from the last refreshTalk(), so each check judges the state the
        // script saw when it chose the event.
        auto flag = [](int n) { return ScenarioPlayer::hasFlag(n); };
        SequenceData& save = data();
        if (event == 1) {
            fruitsFirstTalk = false;
        } else if (event == 2) {
            check(!flag(0), event, "flag 0 clear");
            save.mProgress |= 0x1000;
        } else if (event >= 10 && event <= 15) {
            // Planting one of six kinds: event 12 plants the kind of value 2. Flag 31 is required,
            // and either 40 or 44 is enough for the free spot.
            check(flag(31) && (flag(40) || flag(44)), event, "a star drop and a free spot");
            // Slot 1 is filled first. Slot 2 is used without a look at its tree, as the check
            // above has already noted a fault if no spot was free.
            const int slot = save.getTreeType(1) == FruitKind::Invalid ? 1 : 2;
            save.setTreeType(slot, static_cast<FruitKind>(event - 10));
            save.setTreePlantTime(slot, cNow);
            save.useStardrop();
            save.mProgress |= 0x2000;
        } else if (event == 40 || event == 41) {
            // A grown tree shows as both of its flags clear. Event 41 restarts the tree's clock at
            // cNow and keeps its kind, while event 40 leaves the save as it is.
            check(!flag(40) && !flag(41), event, "a grown tree 1");
            if (event == 41) save.setTreePlantTime(1, cNow);
        } else if (event == 44 || event == 45) {
            check(!flag(44) && !flag(45), event, "a grown tree 2");
            if (event == 45) save.setTreePlantTime(2, cNow);
        } else if (event == 50) {
            check(flag(50), event, "flag 50");
            save.mProgress |= 0x40000;
        } else if (event != 30 && event != 31 && event != 60) {
            // Events 30, 31 and 60 are known and change nothing; a number such as 16 or 42 ends up
            // here.
            faults.push_back("event " + std::to_string(event) + " is none of the shop's");
        }
        refreshTalk();
    }
};

using testing::FruitSave;

class FruitsScenarioTest : public ::testing::Test {
protected:
    FruitsScenarioTest() {
        testing::resetClassWideState();
        app::addGameModules(engine);
        ScenarioPlayer::loadScenarioData();
        UIMessages::load(Language::EN);
    }
    // This body runs before the members are destroyed, so the reset happens while engine still
    // exists.
    ~FruitsScenarioTest() override { testing::resetClassWideState(); }

    // One run of the talk over the save with these answers.
    WalkingHost& walk(const FruitSave& save, const std::vector<int>& answers) {
        testing::writeFruitSave(SequenceData::GetInstance(), save, cNow);
        // The old host goes with its object, so a reference from an earlier walk() must not be
        // used after this call.
        if (host) engine.scenes().destroy(host->sceneObject());
        host = &engine.scenes().createObject("FruitsShop").addComponent<WalkingHost>();
        host->answers = answers;
        [[maybe_unused]] engine::SequenceHandle run = host->startSequence(host->seq_Walk(), "seq_Walk");
        // A talk that hangs stops after 400 frames with finished still false, which the caller has
        // to check.
        for (int frame = 0; frame < 400 && !host->finished; ++frame) engine.step();
        return *host;
    }

    engine::Engine engine;
    WalkingHost* host = nullptr;
};

TEST_F(FruitsScenarioTest, EveryAnswerPathOverEverySaveFinishesWithinItsFlags) {
    const FruitSave saves[] = {
        {"a new save", FruitKind::Invalid, 0, FruitKind::Invalid, 0, 0, 0, 0},
        {"a first star drop", FruitKind::Invalid, 0, FruitKind::Invalid, 0, 1, 1, 0x1000},
        {"a young cherry and a drop", FruitKind::Cherry, 600, FruitKind::Invalid, 0, 2, 4, 0x1000 | 0x2000},
        {"two ripe trees, a full card", FruitKind::Apple, 20 * cHour, FruitKind::Star, 5 * cHour, 3, 9,
         0x1000 | 0x2000},
        {"tree 2 ripe, the isle open", FruitKind::Invalid, 0, FruitKind::Banana, 2 * cHour, 0, 8,
         0x1000 | 0x2000 | 0x40000},
        {"tree 1 ripe, tree 2 a sprout", FruitKind::Pear, 9 * cHour, FruitKind::Berry, 60, 1, 0,
         0x1000 | 0x2000 | 0x40000},
    };
    const std::set<int> shopEvents{1, 2, 10, 11, 12, 13, 14, 15, 30, 31, 40, 41, 44, 45, 50, 60};
    std::set<int> eventsSeen;
    std::set<int> shown;
    int paths = 0;
    for (const FruitSave& save : saves) {
        SCOPED_TRACE(save.name);
        // Breadth-first over the answer tree, starting with no given answers, which takes 0
        // everywhere.
        std::deque<std::vector<int>> pending{{}};
        while (!pending.empty()) {
            const std::vector<int> answers = pending.front();
            pending.pop_front();
            engine::LogCapture log;
            WalkingHost& run = walk(save, answers);
            std::string path;
            for (int answer : run.answersTaken) path += std::to_string(answer) + " ";
            SCOPED_TRACE("answers " + path);
            ++paths;
            EXPECT_TRUE(run.finished);
            EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << "a fault ended the run instead of FINISH";
            EXPECT_EQ(run.faults, std::vector<std::string>{});
            for (int event : run.events) EXPECT_TRUE(shopEvents.contains(event)) << event;
            eventsSeen.insert(run.events.begin(), run.events.end());
            shown.insert(run.shown.begin(), run.shown.end());
            // Every other answer to each question met past the given ones.
            for (std::size_t k = answers.size(); k < run.choiceCounts.size(); ++k) {
                // If a run with no given answers meets questions of 3 and 2 choices, it queues
                // {1}, {2} and {0, 1}. Starting k past the given answers keeps a path from being
                // queued twice.
                for (int other = 1; other < run.choiceCounts[k]; ++other) {
                    std::vector<int> branch(run.answersTaken.begin(), run.answersTaken.begin() + std::ptrdiff_t(k));
                    branch.push_back(other);
                    pending.push_back(branch);
                }
            }
            ASSERT_LT(paths, 2000) << "the talk's paths do not end";
        }
    }
    EXPECT_EQ(eventsSeen, shopEvents) << "the saves reach every event of the talk";

    for (Language language : {Language::JP, Language::EN}) {
        SCOPED_TRACE(enumName(language));
        ASSERT_TRUE(UIMessages::load(language));
        engine::LogCapture log;
        for (int id : shown) EXPECT_FALSE(UIMessages::getText(id).empty()) << id;
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    }
}

// The keeper speaks first and says goodbye last, and a later talk of the
// same visit skips the stardust lesson once it was given.
TEST_F(FruitsScenarioTest, TheTalkGreetsExplainsOnceAndSaysGoodbye) {
    const FruitSave fresh{"a new save", FruitKind::Invalid, 0, FruitKind::Invalid, 0, 0, 0, 0};
    const std::vector<int> goodbye{2};
    WalkingHost& first = walk(fresh, goodbye);
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.shown.front(), 12001);
    EXPECT_EQ(first.shown.back(), 12053);
    EXPECT_EQ(first.events, (std::vector<int>{2, 1}));

    // Only the 0x1000 bit differs, the one event 2 sets, so its absence from the second run is due
    // to that bit alone.
    FruitSave explained = fresh;
    explained.progress = 0x1000;
    WalkingHost& again = walk(explained, goodbye);
    ASSERT_TRUE(again.finished);
    EXPECT_EQ(again.events, (std::vector<int>{1}));
}

}  // namespace
}  // namespace tw
