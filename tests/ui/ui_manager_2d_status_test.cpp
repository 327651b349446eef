/*
 * Drives the in-game status display through its public calls and reads the result from the scene
 * objects, found by their paths. After boot() each test calls the hub, steps frames where
 * something is animated, and checks active flags, sprite names, texts, positions or controllers.
 * Bad input is checked through captured log messages together with the state that has to stay
 * unchanged. What the hub looks up by name, such as the picture manager, must exist before boot(),
 * while the test without a world removes it afterwards.
 */
#include "tests/ui/bundle_picture.h"
#include "tests/ui/hud_fixture.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/ui_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::HasSubstr;

class UIManager2DStatusTest : public testing::HudTest {
protected:
    // The name is built with a fixed leading zero, so it fits single-digit slots only; the tests
    // use 0 to 4.
    engine::SceneObject& slot(int i) { return child("Lives/Fruit0" + std::to_string(i)); }
    std::string sprite(int i) { return slot(i).getComponent<engine::Image>()->sprite().name; }
    Vector2 slotPos(int i) { return slot(i).getComponent<engine::RectTransform>()->anchoredPosition(); }
    std::string label(std::string_view path) { return child(path).getComponent<engine::TextLabel>()->text(); }
    // Counts the matching entries instead of just finding one, so a test can also prove that a
    // message was not repeated.
    int logged(const engine::LogCapture& log, std::string_view text) {
        int count = 0;
        for (const auto& entry : log.entries()) count += entry.message.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(UIManager2DStatusTest, AdjustFruitShowsTheCountFullAndKeepsSpritesOfInvalidKinds) {
    boot();
    using K = FruitKind;
    // Gives each slot its own sprite, so that a slot that keeps its picture can be told from one
    // that is overwritten.
    hud->adjustFruit(5, std::array{K::Banana, K::Pear, K::Berry, K::Cherry, K::Star});
    struct Case {
        int count;
        std::array<FruitKind, 5> kinds;
        std::array<const char*, 5> sprites;
    };
    // The cases build on each other and must stay in this order. In the first, slot 0 becomes an
    // apple although the count of 0 hides it; the others keep the sprites set above. In the
    // second, slot 3 gets its pumpkin while hidden, as the sprites follow the kinds and not the
    // count.
    const Case cases[] = {
        {0, {K::Apple, K::Invalid, K::Invalid, K::Invalid, K::Invalid},
         {"fruit_apple", "fruit_pear", "fruit_berry", "fruit_cherry", "fruit_star"}},
        {3, {K::Invalid, K::Mikan, K::Invalid, K::Pumpkin, K::Invalid},
         {"fruit_apple", "fruit_mikan", "fruit_berry", "fruit_pumpkin", "fruit_star"}},
        {5, {K::Apple, K::Apple, K::Apple, K::Apple, K::Apple},
         {"fruit_apple", "fruit_apple", "fruit_apple", "fruit_apple", "fruit_apple"}},
        {1, {K::Invalid, K::Invalid, K::Invalid, K::Invalid, K::Invalid},
         {"fruit_apple", "fruit_apple", "fruit_apple", "fruit_apple", "fruit_apple"}},
    };
    for (const Case& c : cases) {
        // A slot moved away by a flight is put home again.
        slot(0).getComponent<engine::RectTransform>()->setAnchoredPosition({5, 5});
        hud->adjustFruit(c.count, c.kinds);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("count " + std::to_string(c.count) + " slot " + std::to_string(i));
            EXPECT_EQ(slot(i).activeSelf(), i < c.count);
            EXPECT_EQ(sprite(i), c.sprites[std::size_t(i)]);
            // The row is 100 units apart and centred on slot 2: x runs from -200 through 0 to 200.
            EXPECT_EQ(slotPos(i), Vector2(-200.0f + 100.0f * float(i), -60.0f));
            if (i < c.count) {
                EXPECT_EQ(slot(i).getComponent<engine::RectTransform>()->localScale(), Vector3(1.0f));
            }
        }
    }
}

TEST_F(UIManager2DStatusTest, BadSlotsAndKindsAreLoggedAndChangeNothing) {
    boot();
    // Puts an apple in each of the five slots, the hidden ones too, which is why slot 3 is
    // expected to hold one at the end.
    hud->adjustFruit(2, std::array{FruitKind::Apple, FruitKind::Apple, FruitKind::Apple, FruitKind::Apple,
                                   FruitKind::Apple});
    engine::LogCapture log;
    hud->addNewFruit(-1, FruitKind::Banana, {});
    hud->removeFruit(-1);
    EXPECT_TRUE(log.entries().empty()) << "a negative slot is the callers' way of saying none";
    hud->addNewFruit(5, FruitKind::Banana, {});
    hud->removeFruit(7);
    hud->addNewFruit(3, FruitKind::Invalid, {});
    hud->addNewFruit(3, FruitKind::Max, {});
    // The first kind is refused, yet the count of 4 still applies to the rest: slot 0 keeps its
    // apple and slot 4 stays hidden.
    hud->adjustFruit(4, std::array{FruitKind::Max, FruitKind::Apple, FruitKind::Apple, FruitKind::Apple,
                                   FruitKind::Apple});
    EXPECT_EQ(logged(log, "[UIManager2D] addNewFruit: no fruit slot 5"), 1);
    EXPECT_EQ(logged(log, "[UIManager2D] removeFruit: no fruit slot 7"), 1);
    EXPECT_EQ(logged(log, "[UIManager2D] addNewFruit: no fruit sprite for kind -1"), 1);
    EXPECT_EQ(logged(log, "[UIManager2D] addNewFruit: no fruit sprite for kind 8"), 1);
    EXPECT_EQ(logged(log, "[UIManager2D] adjustFruit: no fruit sprite for kind 8"), 1);
    EXPECT_FALSE(slot(4).activeSelf());
    EXPECT_EQ(sprite(0), "fruit_apple");
    EXPECT_EQ(sprite(3), "fruit_apple");
}

TEST_F(UIManager2DStatusTest, BannerNamesTheThemeAndTheStageAcrossTheTutorialBoundary) {
    boot();
    struct Case {
        StageTheme theme;
        int number;
        const char* title;
        const char* sub;
    };
    // Numbers from 1000 on are tutorials and show what is left after taking 1000 off, so 1003
    // reads 03. Both kinds are padded to two digits, and 999 is the last stage number before the
    // change.
    for (const Case& c : {Case{StageTheme::CityOfBeginning, 7, "- City of Beginning -", "Stage 07"},
                          Case{StageTheme::Toybox, 999, "- Toybox -", "Stage 999"},
                          Case{StageTheme::Miyako, 1000, "- Miyako -", "Tutorial 00"},
                          Case{StageTheme::HomeStage, 1003, "- Home -", "Tutorial 03"}}) {
        // Hidden before each call, so an active banner comes from this call and not from the case
        // before.
        hud->hideStageName();
        hud->showStageName(c.theme, c.number);
        EXPECT_TRUE(child("StageName").activeSelf());
        EXPECT_EQ(label("StageName"), c.title);
        EXPECT_EQ(label("StageName/SubText"), c.sub);
    }
    hud->hideStageName();
    hud->showStageName(StageTheme::Invalid, 12);
    EXPECT_FALSE(child("StageName").activeSelf());
    // The refused theme leaves the text of the last good case, 1003, in place.
    EXPECT_EQ(label("StageName/SubText"), "Tutorial 03");
}

TEST_F(UIManager2DStatusTest, SkillPanelTakesItsTimingsColourAndRestartsEachCall) {
    boot();
    auto* panel = child("SkillInGame").getComponent<engine::Image>();
    // Reads the scale anew at each call, since the pop changes it between the checks.
    const auto scale = [&] { return rect("SkillInGame").localScale().x; };
    struct Case {
        SkillType timing;
        engine::Color colour;
    };
    for (const Case& c : {Case{SkillType::Onetime, engine::Color::fromBytes(255, 120, 120)},
                          Case{SkillType::Everytime, engine::Color::fromBytes(255, 156, 211)},
                          Case{SkillType::Rolling, engine::Color::fromBytes(255, 203, 92)},
                          Case{SkillType::Passive, engine::Color::fromBytes(92, 127, 255)}}) {
        hud->showSkillInGame(SkillID::Dash, c.timing);
        EXPECT_TRUE(child("SkillInGame").activeSelf());
        // The timing decides only the red, green and blue; the panel's alpha of 0.9 is the same
        // for all four.
        EXPECT_EQ(panel->color(), (engine::Color{c.colour.r, c.colour.g, c.colour.b, 0.9f}));
        EXPECT_EQ(scale(), 0.6f) << "from the start of its pop";
        steps(20);
        EXPECT_EQ(scale(), 1.0f) << "played through, so the next call must restart it";
    }
    EXPECT_EQ(label("SkillInGame/SubText"), "Dash");
    EXPECT_EQ(label("SkillInGame/TapIcon/SubText"), "Tap!");
    hud->hideSkillInGame();
    EXPECT_FALSE(child("SkillInGame").activeSelf());
}

TEST_F(UIManager2DStatusTest, GameOverShowsItsHungryPartAndStaminaBasesOnlyWhenHungry) {
    boot();
    auto* bases = child("Lives/StaminaBases").getComponent<UIController>();
    // The round without hunger comes first, so the second shows the extra part and the stamina
    // bases being switched on by the flag.
    for (bool hungry : {false, true}) {
        hud->resetGameOver();
        hud->playGameOver(hungry);
        EXPECT_TRUE(child("Finished").activeSelf());
        EXPECT_EQ(child("Finished/Hungry").activeSelf(), hungry);
        EXPECT_EQ(bases->isPlaying(), hungry);
    }
    hud->resetFinished();
    EXPECT_FALSE(child("Finished").activeSelf());
    hud->playStageClear();
    EXPECT_TRUE(child("StageClear").getComponent<UIController>()->isPlaying());
}

TEST_F(UIManager2DStatusTest, EventItemsAndTheSkillRingShowWhatTheyAreGiven) {
    boot();
    hud->setEventItemVisible(true);
    hud->setEventItemNum(12);
    EXPECT_TRUE(child("Lives/EventItems").activeSelf());
    EXPECT_EQ(label("Lives/EventItems/SubText"), "12");
    EXPECT_TRUE(child("Lives/EventItems/SubText").getComponent<UIController>()->isPlaying());
    hud->showSkillEffect({40, -30});
    EXPECT_TRUE(child("SkillEffectRing").activeSelf());
    // The given point is used unchanged as the anchored position, without a conversion from
    // pixels.
    EXPECT_EQ(rect("SkillEffectRing").anchoredPosition(), Vector2(40, -30));
    hud->setLivesVisible(false);
    EXPECT_FALSE(child("Lives").activeSelf());
}

TEST_F(UIManager2DStatusTest, ChangeButtonShowsTheBallsPictureFromItsBundle) {
    auto picture = testing::bundlePicture(engine);
    // Stops the test here when no picture was loaded, because the pointer is dereferenced below.
    ASSERT_NE(picture, nullptr);
    engine::SceneObject& holder = scenes.createObject("_RumbletManager");
    holder.setActive(false);
    auto& manager = holder.addComponent<RumbletManager>();
    holder.setActive(true);
    // One blank entry for each id, so that the list can be indexed by id; only Pip gets a picture.
    manager.RumbletSpriteList.assign(std::size_t(RumbletID::Max), {});
    manager.RumbletSpriteList[std::size_t(RumbletID::Pip)] = *picture;
    boot();  // the hub finds the manager by its name
    ball->setRumbletData(RumbletManager::GetData(RumbletID::Pip));
    hud->adjustRumbletButton();
    const engine::Sprite& shown = child("ButtonChange/Rumblet").getComponent<engine::Image>()->sprite();
    EXPECT_EQ(shown.name, "Pip");
    EXPECT_EQ(shown.width, 128);
    EXPECT_EQ(shown.color, picture->color);

    engine::LogCapture log;
    // Usa's entry is still blank, so the call logs once and the button goes on showing Pip.
    ball->setRumbletData(RumbletManager::GetData(RumbletID::Usa));
    hud->adjustRumbletButton();
    EXPECT_EQ(logged(log, "[UIManager2D] No picture of Usa for the change button"), 1);
    EXPECT_EQ(child("ButtonChange/Rumblet").getComponent<engine::Image>()->sprite().name, "Pip");
}

// On 1080 x 1920 the pick-up point (120, 300) from the centre is (71.1, -380.2)
// units below the panel's top, plus 60.
TEST_F(UIManager2DStatusTest, FruitFlightStartsAtThePickUpLandsOnceAndEndsAfterThreeSeconds) {
    boot();
    hud->adjustFruit(2, std::array{FruitKind::Apple, FruitKind::Apple, FruitKind::Apple, FruitKind::Apple,
                                   FruitKind::Apple});
    engine::LogCapture log;
    const float ratio = std::max(640.0f / 1080.0f, 1136.0f / 1920.0f);
    hud->addNewFruit(2, FruitKind::Cherry, {120.0f, 300.0f, 0.0f});
    EXPECT_TRUE(slot(2).activeSelf());
    EXPECT_EQ(sprite(2), "fruit_cherry");
    // With a ratio of 640 / 1080 = 0.5926 the flight starts at about (71.1, -331.1): 120 pixels to
    // the side, and 660 below the screen's top edge, moved up by 60 units.
    const Vector2 start{120.0f * ratio, (300.0f - 960.0f) * ratio + 60.0f};
    const Vector2 home{0.0f, -60.0f};
    // Read before any step, so the call itself has already made the first move: a sixth of the way
    // home, to about (59.3, -285.9).
    const Vector2 first = slotPos(2);
    EXPECT_NEAR(first.x, start.x + (home.x - start.x) / 6.0f, 1e-3f);  // one frame's easing from the start
    EXPECT_NEAR(first.y, start.y + (home.y - start.y) / 6.0f, 1e-3f);

    const float begun = engine::Time::time();
    Vector2 previous = first;
    bool movedEveryFrame = true;
    // At 1/60 s a frame the loop ends with about the 180th step, close to the flight's full three
    // seconds.
    while (engine::Time::time() - begun < 2.99f) {
        engine.step();
        movedEveryFrame = movedEveryFrame && slotPos(2) != previous;
        previous = slotPos(2);
        if (engine::Time::time() - begun < 0.5f) {
            EXPECT_NE(previous, home) << "eased, never snapped";
        }
    }
    EXPECT_EQ(logged(log, "fruit slot 2 landed"), 1);
    // A flight still running would pull the slot back towards home, so the fruit is moved away to
    // see whether it stays there.
    slot(2).getComponent<engine::RectTransform>()->setAnchoredPosition({9, 9});
    steps(2);
    EXPECT_EQ(slotPos(2), Vector2(9, 9)) << "the flight is over after 3 s";
    EXPECT_EQ(logged(log, "fruit slot 2 landed"), 1);
}

TEST_F(UIManager2DStatusTest, GaugeFlashStartsOnFullPowerAlternatesAndEndsOnNormal) {
    boot();
    auto* frame = child("Gauge/Frame").getComponent<engine::Image>();
    hud->blinkPowerGauge();
    // Taken before the first step, since the call shows the full-power frame at once. With the 45
    // steps below the string has 46 characters.
    std::string seen = frame->sprite().name == "gauge_frame_max" ? "M" : "n";
    for (int i = 0; i < 45; ++i) {
        engine.step();
        seen += frame->sprite().name == "gauge_frame_max" ? "M" : "n";
    }
    // 0.032 s waits at 1/60 s a frame: two frames each, for 0.6 s (36 or
    // 37 frames, as the clock's sums round).
    EXPECT_EQ(seen.front(), 'M');
    // One frame of 0.0167 s is too short for a wait of 0.032 s and two are enough, so the letters
    // change in pairs.
    EXPECT_EQ(seen.substr(0, 6), "MMnnMM");
    // The last eight readings, from the 38th step on, lie past the latest end of the flash and
    // must all be normal.
    EXPECT_EQ(seen.substr(38), std::string(8, 'n'));
    EXPECT_EQ(frame->sprite().name, "gauge_frame_nrm");
}

TEST_F(UIManager2DStatusTest, WithoutAWorldTheBallsOperationsAreQuiet) {
    boot();
    // Removed only after boot(), so the hub has started normally and then has to do without the
    // world.
    scenes.destroy(world->sceneObject());
    engine.step();
    engine::LogCapture log;
    hud->adjustRumbletButton();
    EXPECT_FALSE(hud->isMiniWindowActive());
    // Presses the button directly, without a pointer; the step after it gives the hub a frame to
    // react, and it must stay idle.
    button("ButtonRotate").enablePress();
    engine.step();
    EXPECT_EQ(hud->getState(), UIState::Idle);
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace tw
