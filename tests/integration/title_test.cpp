/*
 * Drives the title scene with taps and the back key, then checks which parts show, which sounds
 * were recorded and what was logged. The log and the sound recorder accumulate, so they are
 * cleared at the point from which a test wants to count, and the helpers then read them back as
 * ordered lists. Cloud and start actions take several frames; those tests step the engine until
 * the expected line, scene or notice turns up. The cloud tests also steer sign-in, delays and
 * failures through GameServices.
 */
#include "engine/audio/audio_module.h"
#include "engine/bundles/bundles_module.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/platform/game_services.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/text_label.h"
#include "screens/ui_manager_title.h"
#include "tests/integration/stage_map_fixture.h"
#include "ui/ui_button_ex.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using engine::GameServices;
using engine::GameServicesOperation;

// The scene "Title" on the default 1080 x 1920 screen, tapped through the
// UI's own raycast.
class TitleTest : public StageMapTest {
protected:
    // An older entry satisfies this at once, so clear the log first if the same line may have been
    // written earlier in the test.
    bool logged(std::string_view line) {
        return stepUntil([&] { return log.contains(line); });
    }
    void open() {
        loadScene("Title");
        step();
    }
    // Past the 2 s intro, with the buttons read.
    void atTopLevel() {
        open();
        stepSeconds(2.0f);
        step();
        // Both records start empty from here, so exact lists of sounds or notices cover only what
        // the test does next.
        clearSounds();
        log.clear();
    }
    // Paths are relative to TitleCanvas. Hidden parts have to be found as well, since showing() is
    // also asked about parts that are switched off.
    engine::SceneObject& titlePart(std::string_view path) {
        engine::Transform* found = engine.scenes().findObject("TitleCanvas")->transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->sceneObject();
    }
    bool showing(std::string_view path) { return titlePart(path).activeInHierarchy(); }
    void tap(std::string_view path) { tapButton(titlePart(path)); }
    // A tap anywhere; the notice panel takes it.
    void tapScreen() {
        // The first number of each entry is the frame, counted from this call: pressed at 1,
        // lifted at 3. Four steps run past both.
        script("down 1 0 540 1600\nup 3 0");
        step(4);
    }
    void clearSounds() { engine.get<engine::AudioModule>().kit().recorder().clear(); }
    std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const std::string& line : engine.get<engine::AudioModule>().kit().recorder().lines()) {
            // Takes the word after "play ", up to the next space. Without a space the length wraps
            // to a huge value and substr simply takes the rest, so "play Cancel" gives "Cancel".
            if (line.starts_with("play ")) played.push_back(line.substr(5, line.find(' ', 5) - 5));
        }
        return played;
    }
    // The notices shown, in order, as the title reported them.
    std::vector<std::string> notices() const {
        std::vector<std::string> shown;
        for (const engine::LogEntry& entry : log.entries()) {
            // The prefix is 24 characters long, so "[UIManagerTitle] notice 96" leaves "96". A
            // notice that goes away leaves "hidden", which closes a list of expected notices.
            if (entry.message.starts_with("[UIManagerTitle] notice ")) shown.push_back(entry.message.substr(24));
        }
        return shown;
    }
    // A cloud copy of a player who has moved on from stage 2.
    void backUpAPlayerAtStage2() {
        open();  // the progress store sets the client up as it starts
        GameServices::setAuthenticated(true);
        // Saving comes before the backup, so the copy sent to the cloud is of progress 1 with the
        // route 1, 2.
        progress().mProgress = 1;
        setRoute({1, 2});
        progress().SaveData();
        progress().BackupDataToCloud();
        // The backup finishes some frames later; changing the progress before that could disturb
        // what is being stored.
        ASSERT_TRUE(stepUntil([&] { return progress().getCloudSaveResult() == SequenceData::cCloudSucceeded; }));
        // The live progress is put back to a new game's values, so a later start along route 2
        // shows that a restore took effect.
        progress().mProgress = 0;
        setRoute({});
    }
};

TEST_F(TitleTest, TheVersionLabelShowsTheRunningVersion) {
    open();
    EXPECT_EQ(titlePart("Version").getComponent<engine::TextLabel>()->text(), "Ver " + engine::AppInfo::version());
}

TEST_F(TitleTest, TheIntroReadsNothingThenTheBackKeyAtTheTopQuits) {
    open();
    EXPECT_TRUE(showing("TitleLogoEN"));
    EXPECT_FALSE(showing("Tap2Start"));
    // This key and the tap below fall within the intro. Neither may be kept for later: once the
    // buttons are shown there must be no quit and no start.
    back();
    tap("StartButton");  // lifted before the intro ends
    ASSERT_TRUE(logged("[UIManagerTitle] buttons shown"));
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_FALSE(log.contains("[UIManagerTitle] start"));
    EXPECT_TRUE(showing("Tap2Start") && showing("LanguageButton") && showing("ConfigButton"));
    EXPECT_EQ(titlePart("Config/Config03").getComponent<UIButtonEX>()->getSubText()->text(), "Restore from the cloud");
    // The same key that was ignored during the intro now quits, as no window is open.
    back();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(TitleTest, StartLeadsANewGameIntoThePrologueAndASavedOneOnAlongItsRoute) {
    // Progress 0 leads to the prologue even though a route is set. With progress 1 the route
    // decides: 1, 2 goes on to Stage0002, and an empty one is reported as 9999 and ends in
    // HomeStage.
    const struct {
        std::uint64_t progress;
        std::vector<std::int32_t> route;
        const char* line;
        const char* scene;
    } cases[] = {{0, {1, 2}, "start: prologue", "Prologue"},
                 {1, {1, 2}, "start: route 2 from -1", "Stage0002"},
                 {1, {}, "start: route 9999 from -1", "HomeStage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        progress().mProgress = c.progress;
        setRoute(c.route);
        // Reloads the title after the previous case has left it, and clears the log so that each
        // case waits for its own start line.
        atTopLevel();
        tap("StartButton");
        EXPECT_THAT(sounds(), Contains("Maxpower"));  // then the prologue's own
        ASSERT_TRUE(logged(std::string("[UIManagerTitle] ") + c.line));
        ASSERT_TRUE(stepUntil([&] { return loaded(c.scene); }));
        EXPECT_FALSE(loaded("Title"));
    }
}

TEST_F(TitleTest, ALanguageChoiceSwitchesLogoAndMessagesAndIsSaved) {
    // The title starts in English, so the first row changes the language, the second picks another
    // button with Japanese already set, and the third changes it back.
    const struct {
        const char* button;
        GameLanguage language;
        const char* logo;
        const char* resetLabel;
    } cases[] = {{"Languages/Language00", GameLanguage::JP, "TitleLogo", "ルートとチームをリセット"},
                 {"Languages/Language02", GameLanguage::JP, "TitleLogo", "ルートとチームをリセット"},
                 {"Languages/Language01", GameLanguage::EN, "TitleLogoEN", "Reset route and team"}};
    atTopLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tap("LanguageButton");
        EXPECT_TRUE(showing("Languages/Language04"));
        EXPECT_FALSE(showing("TitleLogo") || showing("TitleLogoEN") || showing("ConfigButton"));
        // Drops the save line of the previous row. Each choice must save again, even the second,
        // which leaves the language as it was.
        log.clear();
        tap(c.button);
        EXPECT_EQ(progress().getLanguage(), c.language);
        // The line above reads the running progress; this one reads the save data, so a choice
        // that never reached the save would fail here.
        EXPECT_EQ(SaveDataManager::mScoreData.mLanguage, c.language) << "saved";
        EXPECT_TRUE(log.contains("[SequenceData] progress saved"));
        EXPECT_TRUE(showing(c.logo) && showing("Tap2Start") && showing("ConfigButton"));
        EXPECT_FALSE(showing("Languages/Language00"));
        EXPECT_EQ(titlePart("Config/Config00").getComponent<UIButtonEX>()->getSubText()->text(), c.resetLabel);
    }
}

TEST_F(TitleTest, TheBackKeyClosesEitherWindowWithItsButtons) {
    // std::pair deduces const char* for both members, so literals of different lengths still give
    // one type, as the braced list needs.
    for (const auto& [opener, entry] : {std::pair{"LanguageButton", "Languages/Language03"},
                                        std::pair{"ConfigButton", "Config/Config05"}}) {
        SCOPED_TRACE(opener);
        atTopLevel();
        tap(opener);
        ASSERT_TRUE(showing(entry));
        // Forgets the sound of opening the window, leaving only that of the back key.
        clearSounds();
        back();
        EXPECT_FALSE(showing(entry));
        EXPECT_FALSE(showing("Config/Cancel"));
        EXPECT_TRUE(showing("TitleLogoEN") && showing("LanguageButton") && showing("ConfigButton"));
        EXPECT_THAT(sounds(), ElementsAre("Cancel"));
        // With a window open the back key must only close it; the same key at the top level quits.
        EXPECT_FALSE(engine::Application::quitRequested());
    }
}

TEST_F(TitleTest, TheResetEmptiesTheRouteAndLeavesPipAloneSaved) {
    progress().mProgress = 1;
    setRoute({1, 2, 12});
    atTopLevel();
    // Slot 1 must be filled beforehand, or finding it empty after the reset would prove nothing.
    ASSERT_NE(progress().getMember(1), nullptr) << "a new game's team has three";
    tap("ConfigButton");
    tap("Config/Config00");
    EXPECT_TRUE(route().empty());
    EXPECT_EQ(progress().getMemberID(0), RumbletID::Pip);
    for (int slot = 1; slot < 5; ++slot) EXPECT_FALSE(progress().hasMember(slot)) << slot;
    EXPECT_TRUE(log.contains("[SequenceData] progress saved"));
    // "Select" comes from opening the window and "Maxpower" from the reset itself.
    EXPECT_THAT(sounds(), ElementsAre("Select", "Maxpower"));
    EXPECT_FALSE(showing("Config/Cancel"));
    EXPECT_TRUE(showing("Tap2Start"));
}

TEST_F(TitleTest, ThePagesOpenSilentlyAndTheWindowStays) {
    const engine::BuildSettings& settings = engine::BuildSettings::current();
    atTopLevel();
    tap("ConfigButton");
    clearSounds();
    tap("Config/Config01");
    tap("Config/Config02");
    // The recorded addresses must come in the order of the taps, privacy policy first.
    EXPECT_THAT(engine::Application::openedURLs(), ElementsAre(settings.privacyPolicyUrl, settings.legalNoticeUrl));
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(showing("Config/Cancel"));
}

TEST_F(TitleTest, TheCacheNoticeLastsOneFrameAndEmptiesTheBundleCache) {
    engine::BundleCache& cache = engine.get<engine::BundlesModule>().cache();
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(cache.store("stage/city", 3, bytes));
    atTopLevel();
    tap("ConfigButton");
    clearSounds();
    const auto at = pixelOf(titlePart("Config/Config05"));
    ASSERT_TRUE(at);
    // The notice stays for a single frame, so the press is scripted here and stepped frame by
    // frame. It is already up after the first step, before the lift at frame 3.
    script(engine::format("down 1 0 {0} {1}\nup 3 0", at->first, at->second));
    step();
    EXPECT_TRUE(showing("NOTICE"));
    // The cache must still be full while the notice shows; it is emptied in the next step, the one
    // that hides the notice.
    EXPECT_TRUE(cache.holds("stage/city", 3));
    step();
    EXPECT_FALSE(showing("NOTICE"));
    EXPECT_FALSE(cache.holds("stage/city", 3));
    EXPECT_THAT(notices(), ElementsAre("82", "hidden"));
    EXPECT_THAT(sounds(), ElementsAre("RouletteDecide"));
}

TEST_F(TitleTest, ARestoreReportsOnTheNoticeAndTheNextStartTakesTheRestoredRoute) {
    backUpAPlayerAtStage2();
    atTopLevel();
    tap("ConfigButton");
    clearSounds();
    tap("Config/Config03");
    // Waits for the third notice, since the restore takes several frames. The notice then stays
    // until the tap below.
    ASSERT_TRUE(stepUntil([&] { return notices().size() == 3; }));
    EXPECT_THAT(notices(), ElementsAre("96", "90", "94"));
    EXPECT_TRUE(log.contains("[SequenceData] progress restored from the cloud"));
    tapScreen();
    EXPECT_THAT(notices(), ElementsAre("96", "90", "94", "hidden"));
    EXPECT_THAT(sounds(), ElementsAre("Select", "Gachaget"));
    // The back key leaves the settings window before the start button is tapped, and the cleared
    // log makes sure that the start line comes from that tap.
    back();
    log.clear();
    tap("StartButton");
    EXPECT_TRUE(logged("[UIManagerTitle] start: route 2 from -1"));
}

TEST_F(TitleTest, AFailedOrUnsignedCloudEntryShowsItsNoticeUntilATap) {
    // Notice 90 comes only in the signed-in row, where the read is reached and then fails, giving
    // 95. Without a sign-in 96 is followed directly by 95 for the restore and by 91 for the saved
    // games.
    const struct {
        const char* entry;
        bool signedIn;
        std::vector<std::string> notices;
        const char* dismissal;
    } cases[] = {{"Config/Config03", true, {"96", "90", "95", "hidden"}, "Gachaget"},
                 {"Config/Config03", false, {"96", "95", "hidden"}, "Cancel"},
                 {"Config/Config04", false, {"96", "91", "hidden"}, "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.signedIn ? " signed in" : ""));
        GameServices::setAuthenticated(c.signedIn);
        // Set only in the signed-in row, because the other rows never get as far as a read that
        // could use it up.
        if (c.signedIn) GameServices::failNext(GameServicesOperation::Read);
        atTopLevel();
        tap("ConfigButton");
        tap(c.entry);
        // 7.5 s is just short of the 8 s wait for a sign-in, so the unsigned rows still show 96
        // alone. The 0.6 s below takes the total to 8.1 s, past the limit.
        stepSeconds(7.5f);
        EXPECT_EQ(notices().size(), c.signedIn ? 3u : 1u) << "no sign-in for 8 s";
        stepSeconds(0.6f);
        clearSounds();
        tapScreen();
        EXPECT_EQ(notices(), c.notices);
        EXPECT_THAT(sounds(), ElementsAre(c.dismissal));
        EXPECT_EQ(progress().mProgress, 0u) << "the local data stays";
    }
}

TEST_F(TitleTest, ARestoreDuringAnAutomaticBackupReportsOnlyAfterItsOwnRead) {
    backUpAPlayerAtStage2();
    progress().mProgress = 1;  // backups follow saves from here on
    // A commit of 30 frames keeps the automatic backup running while the restore is tapped.
    GameServices::setDelayFrames(GameServicesOperation::Commit, 30);
    atTopLevel();
    progress().SaveData();  // the automatic backup, still committing
    tap("ConfigButton");
    tap("Config/Config03");
    ASSERT_TRUE(stepUntil([&] { return notices().size() == 3; }));
    EXPECT_THAT(notices(), ElementsAre("96", "90", "94"));
    // Compares positions in the log. If the restore line were missing, its search would give
    // end(), which is not before the notice, so the check would fail.
    const auto restored = std::find_if(log.entries().begin(), log.entries().end(), [](const engine::LogEntry& e) {
        return e.message == "[SequenceData] progress restored from the cloud";
    });
    const auto reported = std::find_if(log.entries().begin(), log.entries().end(), [](const engine::LogEntry& e) {
        return e.message == "[UIManagerTitle] notice 94";
    });
    EXPECT_LT(restored, reported);
}

TEST_F(TitleTest, SavedGamesOpenTheClientsScreenOnceSignedIn) {
    GameServices::setAuthenticated(true);
    atTopLevel();
    tap("ConfigButton");
    tap("Config/Config04");
    EXPECT_THAT(notices(), ElementsAre("96", "hidden"));
    // ASSERT, since the next line indexes the first request.
    ASSERT_EQ(GameServices::selectionRequests().size(), 1u);
    EXPECT_EQ(GameServices::selectionRequests()[0].maxShown, 3);
}

TEST_F(TitleTest, ATitleWithoutItsButtonsSaysSoAndStillRuns) {
    // A bare object without the title's canvas, buttons or audio: the component must report what
    // it lacks and keep running.
    engine.scenes().createObject("BareTitle").addComponent<UIManagerTitle>();
    step();
    EXPECT_TRUE(log.contains("[UIManagerTitle] no button at StartButton: it stays dead"));
    EXPECT_TRUE(log.contains("[UIManagerTitle] no _Audio: the title plays no sound"));
    // Sent during the intro; the 2.5 s that follow carry the title past its 2 s, and the next back
    // key has to quit.
    back();
    stepSeconds(2.5f);
    EXPECT_TRUE(log.contains("[UIManagerTitle] buttons shown"));
    back();
    EXPECT_TRUE(engine::Application::quitRequested()) << "no configuration button reads as the top level";
}

}  // namespace
}  // namespace tw::testing
