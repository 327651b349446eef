/*
 * Drives the home hub through a loaded scene and checks its events: opening a capsule, raising an
 * owned character, entering codes, the circle visit, the decoration list and the season tree. A
 * test normally calls enter(), starts one of the hub's sequences directly, feeds it scripted
 * touches and steps frames until a log line or the sequence's end appears. Evidence comes from
 * three places: the log, the hub's widgets, and the saved file compared byte for byte. Because
 * several checks take the save as a baseline, a test has to finish shaping the progress data and
 * call SaveData() before it reads that file.
 */
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumbball.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "screens/ui_text_element.h"
#include "stage/sequence_data.h"
#include "tests/integration/stage_map_fixture.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_button_ex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

// Bit 10 of the progress mask, set before the hub loads so that its start-up already finds the
// tutorial done.
constexpr std::uint64_t cHomeTutorialSeen = 0x400;

// The authored hub after its start-up, the ball held as in a shop, with
// touches from a script.
class HomeEventsTest : public WorldTest {
protected:
    // The body runs after the members are built, so touches already exists when it becomes the
    // input source.
    HomeEventsTest() { engine::Input::setSource(&touches); }

    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    // The progress bit goes in before the load because start-up reads it. Three frames later the
    // ball is frozen, so it cannot roll into an area while a test runs a sequence by hand.
    void enter() {
        progress().setProgress(cHomeTutorialSeen);
        load("HomeStage");
        step(3);
        ball()->setFreeze(true);
    }
    // Frame numbers in a script are relative: they count from the frame after the current one, so
    // the same text works at whatever point a test plays it.
    void script(std::string_view text) { touches.play(text, engine.clock().frameCount() + 1); }
    // A tap clear of every button.
    void tap() {
        // Finger 0 goes down in frame 1 and up in frame 2; the three steps carry the script past
        // the release before the caller checks anything.
        script("down 1 0 100 1500\nup 2 0");
        step(3);
    }
    // Counts log entries, not occurrences: an entry holding the text twice adds one. The count
    // runs from the last log.clear(), so a test that repeats an action clears first or expects the
    // sum.
    int count(std::string_view text) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
    bool logged(std::string_view text) const { return count(text) > 0; }
    // A file that cannot be read gives an empty vector rather than a failure, so two missing files
    // would compare equal; tests save once before taking their baseline.
    std::vector<std::uint8_t> saveFile() const { return engine::FileStore(temp.path()).read("score.dat").valueOr({}); }

    // Uses the record already owned and adds the character only when there is none. isNew is
    // passed on as given and is not derived from ownership, so a test can show an owned character
    // as new.
    engine::SequenceHandle open(RumbletID id, bool isNew) {
        CharaRecord* record = progress().getOwned(id);
        if (!record) record = progress().addNewMember(id);
        return hub().startSequence(hub().seq_GachaOpen(id, record, isNew, DecorID::Invalid), "open");
    }
    // Looks through the whole log, so a reveal from earlier in the same test would satisfy it at
    // once.
    bool revealed() { return stepUntil([&] { return logged("[HomeStage] capsule revealed"); }, 1200); }

    // A pixel where the UI's own raycast meets the button.
    std::pair<int, int> pixelOf(const UIButtonEX& button) {
        const engine::UiModule& ui = engine.get<engine::UiModule>();
        // Samples the 1080 by 1920 screen every 8 pixels and returns the first point whose topmost
        // hit is this button. A button covered by another one is therefore not found, and one
        // smaller than the grid step can be missed.
        for (int y = 8; y < 1920; y += 8) {
            for (int x = 8; x < 1080; x += 8) {
                const engine::UiHit hit = ui.raycast({float(x), float(y)});
                if (hit.button == &button) return {x, y};
            }
        }
        // ASSERT macros only work in functions returning void, so the failure is recorded here and
        // a dummy point returned.
        ADD_FAILURE() << "no pixel touches " << button.sceneObject().name();
        return {0, 0};
    }
    // The party screen up, as its visit shows it, with the list for slot 0.
    engine::SequenceHandle chooseFor(int slot) {
        // The sequence is started without the circle visit that normally opens this window, so the
        // window is opened by hand first.
        hub().mPartySelectWindow->setActive(true);
        engine::SequenceHandle run = hub().startSequence(hub().seq_SelectDecoration(slot), "decor");
        step(2);
        return run;
    }
    UIButtonEX& decorButton(int i) { return *hub().mDecorListButtons[std::size_t(i)]; }

    MapInput touches;
};

// Gao's bundle is not served here: the capsule opens with the fallback model.
TEST_F(HomeEventsTest, ANewCharacterRollsBurstsShowsItsPanelAndTheNextTouchPutsTheCapsuleBack) {
    enter();
    // Added and saved ahead of the opening: open() then finds the record instead of adding one,
    // and any difference in the file at the end can only come from the opening.
    progress().addNewMember(RumbletID::Gao);
    progress().SaveData();
    const std::vector<std::uint8_t> saved = saveFile();
    const engine::SequenceHandle run = open(RumbletID::Gao, true);
    ASSERT_TRUE(revealed());
    EXPECT_TRUE(logged("[Rumbball] landed on"));
    EXPECT_TRUE(logged("[HomeStage] capsule revealed: Gao (new)"));
    EXPECT_TRUE(logged("[Rumbball] figure Gao"));
    EXPECT_TRUE(hub().mGachaResultPanel->isActive());
    EXPECT_TRUE(hub().mGachaResultIsNew->isActive());
    step(30);
    tap();  // inside the second after the burst: too soon
    EXPECT_FALSE(run.isDone());
    // With the 30 steps before the early tap and its own 3, this makes 73 frames since the reveal,
    // late enough for the next touch to count.
    step(40);
    UIButtonEX& share = *hub().mGachaResultShareButton;
    // The second pass shows that a share leaves the button usable and the sequence still waiting,
    // since neither press may count as the closing touch.
    for (int i = 0; i < 2; ++i) {
        share.enablePress();
        step(3);
        EXPECT_FALSE(share.isActive()) << "kept out of the picture";
        EXPECT_TRUE(stepUntil([&] { return share.isActive(); }, 700)) << "back after each share";
    }
    EXPECT_EQ(count("[HomeStage] share"), 2);
    EXPECT_FALSE(run.isDone());
    tap();
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 5));
    EXPECT_TRUE(logged("[HomeStage] capsule closed"));
    EXPECT_FALSE(hub().mGachaResultPanel->isActive());
    const Rumbball& capsule = *hub().mGachaBall;
    EXPECT_EQ(capsule.getPos(), capsule.mHomePosition);
    EXPECT_EQ(capsule.getInner(), nullptr);
    EXPECT_FALSE(hub().mHomeMessage->isActive()) << "the download notice goes with the capsule";
    EXPECT_EQ(saveFile(), saved) << "a new character's opening writes nothing";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Decoration bundles are not served here either: the reveal waits for the
// load to end, not for a model that never comes.
TEST_F(HomeEventsTest, ADecorationWhoseLoadFailsHoldsNothingUp) {
    enter();
    CharaRecord* pip = progress().getOwned(RumbletID::Pip);
    // Started directly because open() always passes no decoration.
    const engine::SequenceHandle run =
        hub().startSequence(hub().seq_GachaOpen(RumbletID::Pip, pip, true, DecorID::Hat_Santa), "open");
    ASSERT_TRUE(revealed());
    EXPECT_TRUE(logged("[HomeStage] capsule opens: Pip (new) wearing"));
    EXPECT_TRUE(logged("[Rumbball] figure Pip"));
    hub().stopSequence(run);
}

TEST_F(HomeEventsTest, HoldingTheScreenDoublesTheSpeedUntilTheCapsuleLands) {
    enter();
    // There is no "up" in the script, so the finger stays down for the rest of the test.
    script("down 1 0 100 1500");  // held from before the release
    const engine::SequenceHandle run = open(RumbletID::Pip, true);
    step(30);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    const float released = engine::Time::time();
    ASSERT_TRUE(stepUntil([&] { return logged("[Rumbball] landed on"); }, 1200));
    const float rolled = engine::Time::time() - released;
    // The landing is logged by the ball; one more frame lets the sequence notice it and drop the
    // speed.
    step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The landing view only when its 4.4 game seconds pass before the landing.
    const bool movedOn = hub().mCameraTargetPos == hub().mGachaTrayCameraPos;
    // The 0.5 stands for the game time before released was read. A roll of 4.0 gives 4.5, so the
    // camera must have moved to the tray, while 3.8 gives 4.3 and it must not have.
    EXPECT_EQ(movedOn, rolled + 0.5f > 4.4f) << rolled;
    hub().stopSequence(run);
}

TEST_F(HomeEventsTest, AnOpeningStoppedMidRollPutsTheSpeedBack) {
    enter();
    script("down 1 0 100 1500");
    const engine::SequenceHandle run = open(RumbletID::Pip, true);
    step(30);
    ASSERT_EQ(engine::Time::timeScale(), 2.0f);
    hub().stopSequence(run);
    // No frame is stepped after the stop, so the speed has to be restored by the stopping itself
    // and not by a later update.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HomeEventsTest, WithoutGroundUnderItTheCapsuleLandsAfterTenSeconds) {
    enter();
    // The objects stay in the scene and only lose the tag, which is enough for the capsule not to
    // recognise them as ground.
    for (engine::SceneObject* ground : engine.scenes().findObjectsWithTag("HomeObj")) ground->setTag("Untagged");
    const engine::SequenceHandle run = open(RumbletID::Pip, true);
    ASSERT_TRUE(revealed());
    EXPECT_TRUE(logged("[HomeStage] the capsule found no ground in 10 s"));
    EXPECT_FALSE(logged("[Rumbball] landed on"));
    hub().stopSequence(run);
}

// Power at its cap refuses; the level is taken, saved and refreshed in the party.
TEST_F(HomeEventsTest, AnOwnedCharacterTakesTheChosenRaiseWithinItsCap) {
    enter();
    CharaRecord& pip = *progress().getOwned(RumbletID::Pip);
    pip.power = 20;
    pip.level = 7;
    // The slot doubles as a membership test, negative when the character is not in the party. It
    // is kept to check later that the party's view of the character follows the raise.
    const int slot = progress().isInMember(RumbletID::Pip);
    ASSERT_GE(slot, 0);
    // Writes the edited power and level out first, so the baseline already holds them and only the
    // raise can change the file.
    progress().SaveData();
    const std::vector<std::uint8_t> saved = saveFile();
    const engine::SequenceHandle run = open(RumbletID::Pip, false);
    ASSERT_TRUE(revealed());
    // Passes the time after the burst in which a touch is ignored; the tap then leads on to the
    // question, because the character is not new.
    step(70);
    tap();
    UIButtonEX& power = *hub().mHomeAskButtons[0];
    UIButtonEX& level = *hub().mHomeAskButtons[2];
    ASSERT_TRUE(stepUntil([&] { return level.isActive(); }, 300));
    // The capped stat shows a fixed message, while the level text has the current value 7 put into
    // it.
    EXPECT_EQ(power.getSubText()->text(), UIMessages::get(14011));
    EXPECT_EQ(level.getSubText()->text(), UIMessages::format(14003, "7"));
    power.enablePress();
    // The refused press must leave the question open, since the level button is pressed next in
    // the same sequence.
    step(3);
    EXPECT_EQ(pip.power, 20);
    EXPECT_FALSE(logged("[HomeStage] upgrade"));
    EXPECT_EQ(saveFile(), saved);
    level.enablePress();
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] upgrade: level 8"); }, 5));
    EXPECT_EQ(pip.level, 8);
    EXPECT_EQ(progress().getMember(slot)->level, 8);
    EXPECT_NE(saveFile(), saved);
    ASSERT_TRUE(stepUntil([&] { return !level.isActive(); }, 60));
    step(120);
    EXPECT_NE(hub().mHomeMessage->getText()->text().find("level is now 8"), std::string::npos);
    tap();
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 120));
    EXPECT_FALSE(hub().mHomeMessage->isActive());
}

TEST_F(HomeEventsTest, ANullRecordIsRefusedWithALine) {
    enter();
    const engine::SequenceHandle run =
        hub().startSequence(hub().seq_GachaOpen(RumbletID::Pip, nullptr, true, DecorID::Invalid), "open");
    // Holds without a step because startSequence runs the sequence up to its first wait, and a
    // refused one ends before reaching any.
    EXPECT_TRUE(run.isDone());
    EXPECT_TRUE(logged("[HomeStage] seq_GachaOpen: no record of Pip"));
}

// The stand-in server knows "BIGBELL" as campaign 4, worth 50 moondust.
TEST_F(HomeEventsTest, CodesGrantOnceAndEveryFailureLeavesTheSaveAsItWas) {
    enter();
    (void)progress().getUniqueID();  // made and saved on first use
    progress().SaveData();
    engine::InputField& field = *hub().mOtherCodeField;
    const int before = progress().getMoondust();
    // The blanks around the code are deliberate: it must still be recognised and granted.
    engine::SequenceHandle run = hub().startSequence(hub().seq_EnterOtherCode(" GFTC_BIGBELL "), "code");
    // Entered while the first code is waiting for its answer. It ends at once, and the total
    // checked below shows that it added nothing.
    const engine::SequenceHandle during = hub().startSequence(hub().seq_EnterOtherCode("GFTC_JACKPOT"), "code");
    EXPECT_TRUE(during.isDone());
    EXPECT_TRUE(logged("[HomeStage] code entry: ignored"));
    // The answer comes from background work, so this wait follows that work instead of a fixed
    // number of frames.
    ASSERT_TRUE(stepUntilWorkEnds([&] { return logged("[HomeStage] code entry: campaign, granted 50 moondust"); }));
    EXPECT_EQ(progress().getMoondust(), before + 50);
    step(200);
    EXPECT_FALSE(run.isDone()) << "shown until a new touch";
    tap();
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 5));

    const std::vector<std::uint8_t> saved = saveFile();
    struct Case {
        std::string entered;
        const char* line;
        int fieldText;  // 0: the field keeps its text
    };
    // In order: a code already used, a code the server does not know, one without the GFTC_
    // prefix, which is treated as an invitation, an empty entry, and the field's own failure
    // message sent back as if typed. The last two never reach the server and leave the field
    // alone.
    const std::vector<Case> cases{
        {"GFTC_BIGBELL", "campaign, failed", 15011},
        {"GFTC_NOSUCH", "campaign, failed", 15011},
        {"K7Q2M", "invitation, failed", 15010},
        {"", "nothing to send", 0},
        {UIMessages::get(15011), "nothing to send", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        log.clear();
        // A known text in the field tells "left alone" apart from "overwritten with a message".
        field.setText("typed");
        run = hub().startSequence(hub().seq_EnterOtherCode(c.entered), "code");
        ASSERT_TRUE(stepUntilWorkEnds([&] { return run.isDone(); }));
        EXPECT_TRUE(logged(std::string("[HomeStage] code entry: ") + c.line));
        EXPECT_EQ(field.text(), c.fieldText ? UIMessages::get(c.fieldText) : "typed");
        EXPECT_FALSE(logged("BIGBELL")) << "the code is never traced";
        EXPECT_EQ(saveFile(), saved);
    }
    EXPECT_EQ(progress().getMoondust(), before + 50);
}

// A success without a readable campaign number grants nothing.
TEST_F(HomeEventsTest, ACampaignAnswerWithoutItsNumberFails) {
    enter();
    (void)progress().getUniqueID();
    progress().SaveData();
    const std::vector<std::uint8_t> saved = saveFile();
    const int before = progress().getMoondust();
    for (app::GameServerFault fault : {app::GameServerFault::NotJson, app::GameServerFault::Array}) {
        log.clear();
        // The fault is set again in each pass, once with an answer that is not JSON and once with
        // an array.
        gameServer.script("/pipw/campaign/regist", fault);
        const engine::SequenceHandle run = hub().startSequence(hub().seq_EnterOtherCode("GFTC_JACKPOT"), "code");
        ASSERT_TRUE(stepUntilWorkEnds([&] { return run.isDone(); }));
        EXPECT_TRUE(logged("[HomeStage] code entry: campaign, failed"));
    }
    EXPECT_EQ(progress().getMoondust(), before);
    EXPECT_EQ(saveFile(), saved);
}

TEST_F(HomeEventsTest, TheCircleVisitPacksAndSavesThePartyAndRebuildsTheFigures) {
    enter();
    progress().addNewMember(RumbletID::Gao);
    // Starts at 1 so that the leader in slot 0 stays. Gao then goes to slot 3 with the helmet,
    // leaving slots 1 and 2 empty; closing the window must move both character and helmet to slot
    // 1.
    for (int slot = 1; slot < HomeStage::cPartySlots; ++slot) progress().changeMember(slot, std::nullopt);
    progress().changeMember(3, *progress().getOwned(RumbletID::Gao));
    progress().setDecoration(3, DecorID::Hat_Helmet);
    ASSERT_EQ(progress().getMemberID(1), RumbletID::Invalid);
    progress().SaveData();
    const std::vector<std::uint8_t> saved = saveFile();
    log.clear();
    // Undoes the freeze from enter(), because the visit takes charge of the ball itself.
    ball()->setFreeze(false);
    hub().enterShop(HomeAreaKind::Circle, *ball(), 0);
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] party window open"); }, 600));
    step();
    hub().mPartyOKButton->enablePress();
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] area Circle left"); }, 600));
    EXPECT_EQ(progress().getMemberID(1), RumbletID::Gao);
    EXPECT_EQ(progress().getDecorID(1), DecorID::Hat_Helmet);
    EXPECT_EQ(progress().getMemberID(3), RumbletID::Invalid);
    EXPECT_EQ(count("[HomeStage] party saved"), 1);
    EXPECT_NE(saveFile(), saved);
    EXPECT_TRUE(logged("[HomeStage] circle members placed"));
    EXPECT_FALSE(hub().mPartySelectWindow->isActive());
    EXPECT_FALSE(hub().mFriendButton->isActive());
}

// Owned: the academy cap, the helmet and the first pumpkin hat.
TEST_F(HomeEventsTest, TheDecorationListChoosesSwapsAndTakesOff) {
    enter();
    // Each bit owns one decoration, and the list shows them in that order, so button 1 is the
    // helmet.
    progress().setDecorFlag(0b111);
    progress().setDecoration(0, DecorID::Invalid);
    // The helmet starts on slot 2, so choosing it for the bare slot 0 has to swap the two and not
    // give the helmet to both.
    progress().setDecoration(2, DecorID::Hat_Helmet);
    engine::SequenceHandle run = chooseFor(0);
    ASSERT_TRUE(hub().mDecorList->isActive());
    auto [x, y] = pixelOf(decorButton(1));
    // Held from frame 1 to frame 5: the three steps below fall inside the hold, where the name
    // shows, and the two after them bring the release, which makes the choice.
    script(engine::format("down 1 0 {0} {1}\nup 5 0", x, y));
    step(3);
    EXPECT_TRUE(hub().mDecorListInfo->isActive()) << "holding shows the name";
    EXPECT_EQ(hub().mDecorListInfo->getText()->text(), UIMessages::get(34101));
    step(2);
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 5));
    EXPECT_EQ(progress().getDecorID(0), DecorID::Hat_Helmet);
    EXPECT_EQ(progress().getDecorID(2), DecorID::Invalid) << "the helmet changed places with nothing";
    EXPECT_FALSE(hub().mDecorList->isActive());

    run = chooseFor(0);
    // Slot 0 wears the helmet from the first part, and closing the list without choosing takes it
    // off.
    tap();  // away from the list
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 5));
    EXPECT_EQ(progress().getDecorID(0), DecorID::Invalid);

    progress().setDecoration(0, DecorID::Hat_Academy);
    run = chooseFor(0);
    touches.pressBack();
    ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 5));
    EXPECT_EQ(progress().getDecorID(0), DecorID::Invalid);
    // The log is not cleared between the runs, so the two lines are the one from the tap and the
    // one from the back key.
    EXPECT_EQ(count("[HomeStage] decoration: slot 0 wears none"), 2);
}

TEST_F(HomeEventsTest, WithNoDecorationTheListNeverOpens) {
    enter();
    progress().setDecoration(1, DecorID::Invalid);
    const engine::SequenceHandle run = hub().startSequence(hub().seq_SelectDecoration(1), "decor");
    EXPECT_TRUE(run.isDone());
    EXPECT_FALSE(hub().mDecorList->isActive());
}

// Eight owned: the list scrolls three columns at most.
TEST_F(HomeEventsTest, TheDecorationListDragsCoastsAndStopsAtItsEnd) {
    enter();
    progress().setDecorFlag(0xff);
    progress().setDecoration(0, DecorID::Invalid);
    const engine::SequenceHandle run = chooseFor(0);
    const float rest = decorButton(0).getPos().x;
    // Moves 200 pixels left per frame and lifts while still at speed, so the list has momentum to
    // coast on.
    script("down 1 0 900 1000\nmove 2 0 700 1000\nmove 3 0 500 1000\nup 4 0");
    step(4);
    EXPECT_NE(decorButton(0).getPos().x, rest) << "mid-column while it coasts";
    step(120);
    // Button 0 being back at its starting x shows that no part of a column is left over, though
    // not which column the list stopped at.
    EXPECT_NEAR(decorButton(0).getPos().x, rest, 0.01f) << "stopped at the far end, on a whole column";
    EXPECT_FALSE(run.isDone()) << "a flick chooses nothing";
    hub().stopSequence(run);
}

TEST_F(HomeEventsTest, TheTreePlaysOnAVisitsFirstRestWithItemsAndTheNoticeOncePerRun) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        log.clear();
        progress().setProgress(cHomeTutorialSeen);
        load("HomeStage");
        // enter() is not used because it would freeze the ball, and this event waits for the ball
        // to come to rest.
        step();
        // The pass number is also the item count: none on the first visit, so no tree, and one on
        // the second, so the tree plays once.
        progress().setEventItemDirect(1, visit);  // before the ball's first rest
        ASSERT_TRUE(stepUntil([&] { return hub().mSeasonEventChecked; }, 600));
        step(3);
        EXPECT_EQ(count("[HomeStage] season tree"), visit);
        EXPECT_EQ(count("[HomeStage] news board opened"), visit == 0 ? 1 : 0) << "not again after a reload";
    }
}

}  // namespace
}  // namespace tw::testing
