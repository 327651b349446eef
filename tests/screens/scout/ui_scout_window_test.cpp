/*
 * Drives the scout window inside a booted home scene and reads back what a player would see:
 * labels, pictures, plates, arrows, scroll and sounds. Tests either call the window directly after
 * boot(), or open() it as a running sequence, play() a touch script and advance frames with
 * steps(). The frame counts are tuned to the scripts, so a changed script needs its steps changed
 * as well. Calling sounds() returns what was played since the last call and empties the list,
 * hence the bare calls that discard earlier sounds. The last tests swap in small catalogues or a
 * bare layout to show how the window copes with gaps.
 */
#include "tests/screens/scout/scout_fixture.h"

#include "ball/rumblet_manager.h"
#include "engine/base/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/scout/item_scroll.h"
#include "screens/scout/purchaser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Warnings and errors of the shop's own classes.
std::vector<std::string> shopComplaints(const engine::LogCapture& log) {
    // A tag must open the message. Tests compare the result with an empty list, so a failure
    // prints the offending lines themselves.
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : log.entries()) {
        if (e.level < engine::LogLevel::Warning) continue;
        for (std::string_view tag : {"[UIScoutWindow]", "[Purchaser]", "[CharaStatusPanel]", "[UIElement]",
                                     "[UIControllerElement]", "[HomeStage]", "[RumbletManager]", "[UIMessages]"}) {
            if (e.message.starts_with(tag)) lines.push_back(e.message);
        }
    }
    return lines;
}

// Item numbers are padded to two digits, so (2, 6) gives "ItemBG02/Item06" and (4, 10) gives
// "ItemBG04/Item10".
std::string itemPath(int tab, int index) {
    return "ItemBG0" + std::to_string(tab) + "/Item" + (index < 10 ? "0" : "") + std::to_string(index);
}

class ScoutWindowTest : public testing::ScoutTest {};

TEST_F(ScoutWindowTest, BindsAndLabelsEveryButtonFromItsRecord) {
    // Capturing starts before boot() because the binding whose complaints matter happens during
    // it.
    engine::LogCapture log;
    boot();
    EXPECT_THAT(shopComplaints(log), IsEmpty());
    const Purchaser& catalogue = *window->getPurchaser();
    for (int t = 0; t < UIScoutWindow::TabCount; ++t) {
        ASSERT_GE(window->getItemList(t).size(), 5u) << "tab " << t;
        for (std::size_t i = 0; i < window->getItemList(t).size(); ++i) {
            const std::string path = itemPath(t, int(i));
            const PurchaseRewardData* r = catalogue.findShopData(t, int(i));
            ASSERT_NE(r, nullptr) << path;
            EXPECT_EQ(part<engine::TextLabel>(path + "/SubText").text(), UIMessages::getMessage(r->nameId)) << path;
            EXPECT_EQ(part<engine::TextLabel>(path + "/Price/SubText").text(), std::to_string(r->price)) << path;
            // Asked through find, since an item priced in money has no icon object in the list at
            // all. The details panel keeps its icon object and switches it off instead.
            const bool hasIcon = window->sceneObject().transform().find(path + "/Price/Icon") != nullptr;
            EXPECT_EQ(hasIcon, r->paymentKind != PaymentKind::Purchase) << path;
        }
    }
    // A moondust plate, and a stardust one that keeps the layout's looks.
    EXPECT_EQ(part<engine::Image>("ItemBG00/Item04/Price").color(), GameUtility::colorFromHex(0x7AD8FF, 255));
    EXPECT_EQ(part<engine::Image>("ItemBG00/Item04/Price/BG").color(), GameUtility::colorFromHex(0xE3FDFF, 255));
    EXPECT_EQ(part<engine::TextLabel>("ItemBG00/Item04/Price/SubText").color(), GameUtility::colorFromHex(0x00BDE3, 255));
    EXPECT_EQ(part<engine::Image>("ItemBG00/Item04/Price/Icon").sprite().name, "currency_moondust");
    // White is the neutral tint, so the stardust plate shows that no colour was set over the
    // layout's own.
    EXPECT_EQ(part<engine::Image>("ItemBG00/Item05/Price").color(), engine::Color::white());
    EXPECT_EQ(part<engine::Image>("ItemBG00/Item05/Price/Icon").sprite().name, "currency_stardust");
    for (std::string_view hidden : {"GainCharacter", "GainCharacter/Info", "GainCharacter/SpecialOffer", "EXMSGWindow",
                                    "OKButton", "NOButton"}) {
        EXPECT_FALSE(child(hidden).activeSelf()) << hidden;
    }
}

TEST_F(ScoutWindowTest, ShowsTheDetailsOfEveryAuthoredItem) {
    boot();
    // Started after boot(), so what is checked at the end comes from selecting items.
    engine::LogCapture log;
    for (int t = 0; t < UIScoutWindow::TabCount; ++t) {
        for (std::size_t i = 0; i < window->getItemList(t).size(); ++i) {
            const PurchaseRewardData& r = *window->getPurchaser()->findShopData(t, int(i));
            SCOPED_TRACE(itemPath(t, int(i)));
            ASSERT_TRUE(window->selectItem(t, int(i), world, home));
            EXPECT_EQ(part<engine::TextLabel>("GainCharacter/ItemName/SubText").text(), UIMessages::getMessage(r.nameId));
            // Names from 30000 on have their description 1000 above them.
            EXPECT_EQ(part<engine::TextLabel>("GainCharacter/InfoEX/SubText").text(),
                      UIMessages::getMessage(r.nameId + 1000));
            // The comparison above would also hold if both texts were empty, so this demands a
            // real description.
            EXPECT_FALSE(part<engine::TextLabel>("GainCharacter/InfoEX/SubText").text().empty());
            EXPECT_EQ(part<engine::TextLabel>("GainCharacter/Price/SubText").text(), std::to_string(r.price));
            EXPECT_EQ(child("GainCharacter/Price/Icon").activeSelf(), r.paymentKind != PaymentKind::Purchase);
            for (int s = 0; s < 3; ++s) {
                const int code = r.contents[std::size_t(s)];
                const std::string member = "GainCharacter/Member0" + std::to_string(s);
                EXPECT_EQ(child(member).activeSelf(), code >= 0) << member;
                if (code >= 0) {
                    EXPECT_FALSE(part<engine::Image>(member + "/Chara").sprite().empty()) << member;
                }
                // The shown characters include the random one, 999. An item code such as 1003
                // still shows a picture but leaves -1 here.
                EXPECT_EQ(int(window->getShownCharas()[std::size_t(s)]), code >= 0 && code <= 999 ? code : -1);
            }
        }
    }
    EXPECT_THAT(shopComplaints(log), IsEmpty());
}

TEST_F(ScoutWindowTest, PicturesAndPlatesFollowTheContentAndThePayment) {
    boot();
    ASSERT_TRUE(window->selectItem(1, 0, world, home));  // the ten-draw: a random character
    EXPECT_EQ(part<engine::Image>("GainCharacter/Member00/Chara").sprite().name, "scout_unknown");
    // The size tells the kinds of content apart: 128 for a character, 116 for an item and 96 for a
    // decoration.
    EXPECT_EQ(part<engine::RectTransform>("GainCharacter/Member00/Chara").sizeDelta(), engine::Vector2(128, 128));
    EXPECT_EQ(part<engine::Image>("GainCharacter/Price").color(), GameUtility::colorFromHex(0x7AD8FF, 255));
    ASSERT_TRUE(window->selectItem(0, 2, world, home));  // moondust in a pack
    EXPECT_EQ(part<engine::Image>("GainCharacter/Member00/Chara").sprite().name, "item_moondust");
    EXPECT_EQ(part<engine::RectTransform>("GainCharacter/Member00/Chara").sizeDelta(), engine::Vector2(116, 116));
    EXPECT_EQ(part<engine::Image>("GainCharacter/Price").color(), GameUtility::colorFromHex(0x47FF49, 255));
    ASSERT_TRUE(window->selectItem(0, 5, world, home));  // a Christmas price shows as stardust
    EXPECT_EQ(part<engine::Image>("GainCharacter/Price/BG").color(), GameUtility::colorFromHex(0xFFFEE3, 255));
    EXPECT_EQ(part<engine::Image>("GainCharacter/Price/Icon").sprite().name, "currency_stardust");
    ASSERT_TRUE(window->selectItem(2, 8, world, home));  // a decoration at its own size
    EXPECT_EQ(part<engine::Image>("GainCharacter/Member00/Chara").sprite().name, "Icon_Hat_Crown");
    EXPECT_EQ(part<engine::RectTransform>("GainCharacter/Member00/Chara").sizeDelta(), engine::Vector2(96, 96));
}

TEST_F(ScoutWindowTest, TheBuyButtonAndItemMarksFollowTheRefresh) {
    boot();
    SequenceData& data = *world->getSequenceData();
    // The 64-bit one is needed: shifting a plain int by 32 is undefined. This bit sells out item
    // (3, 0) and leaves (3, 1) locked.
    data.mShopFlags = std::uint64_t{1} << 32;
    // Owning a decoration is what sells it out in tab 2; no shop flag is set for item (2, 6).
    data.mDecorFlags = std::uint64_t{1} << int(DecorID::Hat_Academy);
    // The flags were written straight into the data, so the window has to be told to work out the
    // states and marks again.
    window->refreshItems(world);
    EXPECT_EQ(window->getItemState(3, 0), ItemStates::cSoldOut);
    EXPECT_EQ(window->getItemState(3, 1), ItemStates::cLocked);
    EXPECT_EQ(window->getItemState(2, 6), ItemStates::cSoldOut);
    EXPECT_EQ(window->getItemState(2, 7), ItemStates::cAvailable);
    EXPECT_EQ(part<engine::TextLabel>("ItemBG03/Item00/SubText").text(), UIMessages::getMessage(13200));
    EXPECT_TRUE(part<engine::Image>("ItemBG03/Item00/Locked").enabled());
    EXPECT_EQ(part<engine::TextLabel>("ItemBG02/Item06/SubText").text(), UIMessages::getMessage(13200));
    // Sold out like item (3, 0), yet without the Locked image: the sold-out label and that image
    // are separate marks.
    EXPECT_FALSE(part<engine::Image>("ItemBG02/Item06/Locked").enabled());
    EXPECT_TRUE(part<engine::Image>("ItemBG03/Item01/Locked").enabled());
    EXPECT_FALSE(part<engine::Image>("ItemBG02/Item07/Locked").enabled());
    // The buy button's text follows the state: 13084 for sold out, 13085 for locked and 13080 for
    // available.
    for (auto [tab, index, message] : {std::tuple{3, 0, 13084}, {3, 1, 13085}, {2, 6, 13084}, {2, 7, 13080}}) {
        ASSERT_TRUE(window->selectItem(tab, index, world, home));
        EXPECT_EQ(part<engine::TextLabel>("GainCharacter/PurchaseButton/SubText").text(), UIMessages::getMessage(message))
            << tab << ", " << index;
    }
}

TEST_F(ScoutWindowTest, ATabShowsItsPageAloneInItsColours) {
    boot();
    // Taken before the tab changes, because the fifth background must keep whatever colour it had.
    const engine::Color last = part<engine::Image>("BGs/BG04").color();
    window->selectTab(2);
    for (int t = 0; t < UIScoutWindow::TabCount; ++t) {
        EXPECT_EQ(child("ItemBG0" + std::to_string(t)).activeSelf(), t == 2) << t;
    }
    // The four tinted backgrounds come in pairs: 0 and 1 share the first colour, 2 and 3 the
    // second.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(part<engine::Image>("BGs/BG0" + std::to_string(i)).color(),
                  GameUtility::colorFromHex(i < 2 ? 0x7EFF7F : 0x00D81C, 255))
            << i;
    }
    EXPECT_EQ(part<engine::Image>("BGs/BG04").color(), last);
}

TEST_F(ScoutWindowTest, TheMessageLineNamesWhatWasGained) {
    boot();
    const std::string name = UIMessages::getMessage(20206);
    window->showGainedMessage(20206, 1);
    EXPECT_TRUE(child("EXMSGWindow").activeSelf());
    // A single gain uses the text without a number; from the next call on, three of them use 13101
    // with the count filled in.
    EXPECT_EQ(part<engine::TextLabel>("EXMSGWindow/SubText").text(), UIMessages::getTextWith(13100, name));
    window->showGainedMessage(20206, 3);
    EXPECT_EQ(part<engine::TextLabel>("EXMSGWindow/SubText").text(), UIMessages::getTextWith(13101, name, "3"));
    // Spelled out in full, since the line above would also pass if getTextWith filled its places
    // wrongly on both sides.
    EXPECT_EQ(part<engine::TextLabel>("EXMSGWindow/SubText").text(), "You got " + name + " x3!");
    window->hideMessage();
    EXPECT_FALSE(child("EXMSGWindow").activeSelf());
    // Hiding switches the line off but leaves its text, so a stale text alone does not mean a
    // message is showing.
    EXPECT_EQ(part<engine::TextLabel>("EXMSGWindow/SubText").text(), "You got " + name + " x3!");
    window->showMessage(13093);
    EXPECT_EQ(part<engine::TextLabel>("EXMSGWindow/SubText").text(), UIMessages::getMessage(13093));
}

TEST_F(ScoutWindowTest, OpensAsTheModeSays) {
    boot();
    struct ModeCase {
        // Mode -1 browses, 100 opens the details of item (0, 0) and 110 those of (4, 10). The
        // unknown mode 7 behaves like -1.
        std::int32_t mode;
        int tab;
        bool details;
        std::string name;
    };
    for (const ModeCase& c : {ModeCase{-1, 0, false, ""}, ModeCase{100, 0, true, "Starter set"},
                              ModeCase{110, 4, true, "Candy bag"}, ModeCase{7, 0, false, ""}}) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        EXPECT_THAT(sounds(), ElementsAre("NextMenu"));
        EXPECT_FALSE(child("ItemBG00").activeSelf());  // revealed after a quarter second
        // Sixteen steps carry the sequence just past that delay.
        steps(16);
        EXPECT_EQ(window->getCurrentTab(), c.tab);
        EXPECT_EQ(window->isDetailsShown(), c.details);
        EXPECT_EQ(child("GainCharacter").activeSelf(), c.details);
        if (c.details) {
            EXPECT_EQ(part<engine::TextLabel>("GainCharacter/ItemName/SubText").text(), c.name);
        }
        // The list slides in only while browsing, from 384 towards its rest.
        const float before = window->getScroll();
        steps(40);
        if (c.details) {
            EXPECT_EQ(window->getScroll(), before);
        } else {
            EXPECT_EQ(window->getScroll(), ItemScroll::lowest());
        }
        // All cases share one window, so the running sequence and any open details must go before
        // the next open().
        window->stopAllSequences();
        window->hideGainCharacter();
        sounds();
    }
}

TEST_F(ScoutWindowTest, TheOpeningSlideIgnoresTouchAndSettles) {
    boot();
    open(-1);
    // A drag to the left all through the slide would scroll the list on.
    play("down +16 0 200 0\nmove +18 0 100 0\nmove +22 0 -100 0\nmove +26 0 -300 0\nup +30 0");
    // Stops one frame before the script's first touch at +16. In a script, +n is the frame counted
    // from play(), followed by the finger and, for down and move, x and y.
    steps(15);
    // The slide starts at 384 and falls. A drag to the left raises the scroll, so any touch that
    // got through would break the check that it never rises.
    float last = 384.0f;
    for (int frame = 0; frame < 30; ++frame) {
        steps(1);
        ASSERT_LE(window->getScroll(), last) << frame;
        last = window->getScroll();
    }
    EXPECT_EQ(window->getScroll(), ItemScroll::lowest());
    EXPECT_TRUE(isOpen());
}

TEST_F(ScoutWindowTest, DragsKeepTheScrollInRangeWithTheArrowsMatching) {
    boot();
    open(-1);
    // Lets the opening slide finish, as touches do not move the list before that.
    steps(60);
    // Tab 2, sixteen items; left drags, a fling, right drags.
    play("down +1 0 0 290\nup +2 0\n"
         "down +10 0 200 0\nmove +11 0 100 0\nmove +12 0 -100 0\nmove +13 0 -300 0\nup +14 0\n"
         "down +60 0 -300 0\nmove +61 0 -200 0\nmove +62 0 0 0\nmove +63 0 250 0\nup +64 0\n"
         "down +120 0 -300 0\nmove +121 0 -250 0\nmove +122 0 -100 0\nmove +123 0 200 0\nmove +124 0 300 0\nup +125 0");
    // Two frames cover the tap at +1 and +2 on tab 2's button.
    steps(2);
    ASSERT_EQ(window->getCurrentTab(), 2);
    const int count = int(window->getItemList(2).size());
    float highest = ItemScroll::lowest();
    for (int frame = 0; frame < 200; ++frame) {
        steps(1);
        const float scroll = window->getScroll();
        highest = std::max(highest, scroll);
        ASSERT_GE(scroll, ItemScroll::lowest()) << frame;
        // Checked in every frame, not just at rest, so an overshoot in the middle of a fling fails
        // as well.
        ASSERT_LE(scroll, ItemScroll::highest(count)) << frame;
        // The exact comparison works because a scroll held at an end equals that end; a tiny
        // remainder would leave an arrow showing.
        ASSERT_EQ(child("ArrowLeft").activeSelf(), scroll > ItemScroll::lowest()) << frame;
        ASSERT_EQ(child("ArrowRight").activeSelf(), scroll < ItemScroll::highest(count)) << frame;
    }
    EXPECT_EQ(highest, ItemScroll::highest(count));  // the fling reached the end
    EXPECT_TRUE(isOpen());
}

TEST(ItemScroll, AShortTabPinsAtItsLeftEndWithBothArrowsHidden) {
    // The right end is 192 for five items and 864 for twelve, 96 more per item. Carried down to
    // four items that would be 96, left of the lowest place, so short tabs are pinned at 192.
    for (int count = 0; count <= 4; ++count) {
        for (float scroll : {-1000.0f, 0.0f, 192.0f, 193.0f, 500.0f}) {
            EXPECT_EQ(ItemScroll::clamp(scroll, count), ItemScroll::lowest()) << count << " " << scroll;
            EXPECT_FALSE(ItemScroll::showLeftArrow(ItemScroll::clamp(scroll, count), count));
            EXPECT_FALSE(ItemScroll::showRightArrow(ItemScroll::clamp(scroll, count), count));
        }
    }
    EXPECT_EQ(ItemScroll::clamp(500.0f, 5), 192.0f);  // five items: one place only
    EXPECT_FALSE(ItemScroll::showRightArrow(192.0f, 5));
    EXPECT_EQ(ItemScroll::clamp(900.0f, 12), 864.0f);
    // Half a unit off the end is enough to bring the arrow back.
    EXPECT_TRUE(ItemScroll::showLeftArrow(192.5f, 12));
    EXPECT_FALSE(ItemScroll::showRightArrow(864.0f, 12));
}

TEST_F(ScoutWindowTest, TabsKeepTheirScrollAndTheEventTabOnlyBeeps) {
    boot();
    open(-1);
    steps(60);
    sounds();
    // The tab buttons lie 120 apart: tab 1 at -120, tab 2 at 0 and tab 4 at 240. The script opens
    // tab 2, drags its list, taps 4, then 1, then 2 again.
    play("down +1 0 0 290\nup +2 0\n"
         "down +5 0 0 0\nmove +6 0 -150 0\nup +7 0\n"
         "down +40 0 240 290\nup +41 0\n"
         "down +50 0 -120 290\nup +51 0\n"
         "down +60 0 0 290\nup +61 0\n");
    steps(3);
    EXPECT_EQ(window->getCurrentTab(), 2);
    // Reaches frame 39, the last one before the tap on tab 4, so the drag has had time to come to
    // rest.
    steps(36);
    const float dragged = window->getScroll();
    // Well clear of the 192 a tab starts from, or the return to tab 2 would prove nothing.
    EXPECT_GT(dragged, 300.0f);
    steps(5);
    EXPECT_EQ(window->getCurrentTab(), 2);  // tab 4's button does not open it
    steps(10);
    EXPECT_EQ(window->getCurrentTab(), 1);
    // Tab 1 was not scrolled, so it shows its own start and not the place tab 2 was left at.
    EXPECT_EQ(window->getScroll(), ItemScroll::lowest());
    steps(10);
    EXPECT_EQ(window->getCurrentTab(), 2);
    EXPECT_EQ(window->getScroll(), dragged);
    // One sound per tap, in order: tab 2, the refused tab 4, tab 1 and tab 2 again.
    EXPECT_THAT(sounds(), ElementsAre("NextMenu", "Beep", "NextMenu", "NextMenu"));
}

TEST_F(ScoutWindowTest, AHeldContentButtonShowsItsCharacterOnce) {
    boot();
    open(100);  // the starter set: Gao, Usa, Kuma
    steps(16);
    sounds();
    engine::LogCapture log;
    // The first finger holds the left slot from +1 to +20. The second press, on the right slot,
    // lasts a single frame.
    play("down +1 0 -150 20\nup +20 0\ndown +30 0 150 20\nup +31 0");
    // Frame 10 is in the middle of the hold, when the info must be showing.
    steps(10);
    EXPECT_TRUE(child("GainCharacter/Info").activeSelf());
    EXPECT_EQ(part<engine::TextLabel>("GainCharacter/Info/Name/SubText").text(), RumbletManager::GetCharaName(RumbletID::Gao));
    const CharaRecord& gao = RumbletManager::GetData(RumbletID::Gao);
    EXPECT_EQ(part<engine::TextLabel>("GainCharacter/Info/SkillEX/SubText").text(),
              UIMessages::getMessage(int(gao.skill) + 1000));
    // The angle in the character's record is an index into the angle sprites of the world's UI.
    EXPECT_EQ(part<engine::Image>("GainCharacter/Info/Params/Jump/JumpType").sprite(),
              world->getUI2D()->getAngleSprites()[std::size_t(gao.angle)]);
    // Frame 22 is two past the release, and the info is gone again.
    steps(12);
    EXPECT_FALSE(child("GainCharacter/Info").activeSelf());
    steps(12);
    // Nineteen frames of holding give one sound, the same as the short press, so the info is
    // opened once per press and not once per frame.
    EXPECT_THAT(sounds(), ElementsAre("Pinch", "Pinch"));
    EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                            [](const auto& e) { return e.message.find("character") != std::string::npos; }),
              2);
    EXPECT_TRUE(window->isDetailsShown());  // taps inside the panel keep it open
}

TEST_F(ScoutWindowTest, BuyingASoldOutItemBeepsAndKeepsTheDetails) {
    boot();
    world->getSequenceData()->mShopFlags = std::uint64_t{1} << 14;  // the starter set is bought
    open(-1);
    steps(60);
    // The first item lies at minus the scroll, which is -192 with the list at rest.
    const float x = -window->getScroll();
    sounds();
    // Started after the opening, so lines about the shop's own sequence cannot upset the check for
    // "seq_" below.
    engine::LogCapture log;
    // The first tap picks the item in the list; the second, at (30, -80), lands on the buy button
    // of the details.
    play("down +1 0 " + std::to_string(x) + " 103\nup +2 0\ndown +10 0 30 -80\nup +11 0");
    steps(30);
    EXPECT_TRUE(window->isDetailsShown());
    EXPECT_TRUE(log.contains("[UIScoutWindow] item (0, 0) Starter set: sold out"));
    EXPECT_TRUE(log.contains("[UIScoutWindow] buy refused"));
    // A refused purchase must not go on to start a sequence.
    EXPECT_FALSE(log.contains("seq_"));
    EXPECT_THAT(sounds(), ElementsAre("Select", "Beep"));
}

TEST_F(ScoutWindowTest, TapsBackKeyAndButtonsCloseWhatIsOpen) {
    struct CloseCase {
        const char* name;
        std::int32_t mode;
        const char* script;
        bool open;     // the shop is still open afterwards
        bool details;  // and shows the details
    };
    // The limits are 350 from the middle while browsing and 105 with the details open. Browsing, a
    // flick that ends at 360 does not close the shop, but with details a flick to -110 closes
    // them. Closing the details leaves the shop open.
    for (const CloseCase& c : {
             CloseCase{"tap beyond 350", -1, "down +1 0 0 351\nup +2 0", false, false},
             CloseCase{"tap within 350", -1, "down +1 0 0 -349\nup +2 0", true, false},
             CloseCase{"flick beyond 350", -1, "down +1 0 0 300\nmove +2 0 0 360\nup +3 0", true, false},
             CloseCase{"close button", -1, "down +1 0 240 -330\nup +2 0", false, false},
             CloseCase{"back key browsing", -1, "back +1", false, false},
             CloseCase{"back key with details", 100, "back +1", true, false},
             CloseCase{"flick beyond 105 with details", 100, "down +1 0 0 90\nmove +2 0 0 -110\nup +3 0", true, false},
             CloseCase{"tap within 105 with details", 100, "down +1 0 0 100\nup +2 0", true, true},
             CloseCase{"details cancel button", 100, "down +1 0 220 -80\nup +2 0", true, false},
         }) {
        SCOPED_TRACE(c.name);
        boot();
        open(c.mode);
        steps(60);
        engine::LogCapture log;
        play(c.script);
        steps(30);
        EXPECT_EQ(isOpen(), c.open);
        EXPECT_EQ(window->sceneObject().activeSelf(), c.open);
        if (c.open) {
            // The details are compared just for a shop that stayed open; the closed cases carry a
            // mere filler value.
            EXPECT_EQ(window->isDetailsShown(), c.details);
        }
        EXPECT_EQ(log.contains("[UIScoutWindow] left"), !c.open);
        // Detaches the script, so that its input does not run on into the next case.
        engine::Input::setSource(nullptr);
        // A case that left the shop has switched this object off; it is put back on before the
        // next boot().
        window->sceneObject().setActive(true);
        window->stopAllSequences();
    }
}

TEST_F(ScoutWindowTest, OpeningsASecondApartPast2038DrawDifferentSequences) {
    boot();
    auto drawsAt = [this](int second) {
        // A signed 32-bit count of seconds since 1970 ends in January 2038. In 2040 a count capped
        // there would give both openings the same seed.
        engine::LocalClock::set(engine::LocalDateTime{.year = 2040, .month = 5, .day = 1, .second = second});
        open(-1);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(engine::Random::bits32());
        window->stopAllSequences();
        return draws;
    };
    const auto first = drawsAt(10);
    EXPECT_NE(first, drawsAt(11));
    // The same second gives the same draws even after other openings, so the sequence depends on
    // the clock and not on earlier use of the generator.
    EXPECT_EQ(first, drawsAt(10));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(ScoutWindowTest, ASecondHomeSceneFindsTheCatalogueLoaded) {
    boot();
    const Purchaser* first = window->getPurchaser();
    engine::LogCapture log;
    boot();
    EXPECT_EQ(window->getPurchaser(), first);
    // The second boot() logs nothing from the catalogue, neither a load nor a complaint: the first
    // one is used again as it is.
    EXPECT_FALSE(log.contains("[Purchaser]"));
}

TEST_F(ScoutWindowTest, AContentCodeWithoutAPictureHidesItsSlot) {
    // Made before boot(), so the window takes this catalogue in place of the shipped one.
    auto& catalogue = engine.scenes().createObject("ShopPurchaser").addComponent<Purchaser>();
    // Without this the object would go with its scene when boot() brings in the home scene.
    engine.scenes().keepAcrossScenes(catalogue.sceneObject());
    // The three contents are 150, 1150 and 5: two codes without a picture and one ordinary
    // character.
    catalogue.LoadShopDataFromText("h\nh\n0,a,0,20000,1,5,,0,150,1150,5\n", "test");
    boot();
    engine::LogCapture log;
    ASSERT_TRUE(window->selectItem(0, 0, world, home));
    EXPECT_TRUE(log.contains("[UIScoutWindow] content code 150 has no picture: slot 0 hidden"));
    EXPECT_TRUE(log.contains("[UIScoutWindow] content code 1150 has no picture: slot 1 hidden"));
    EXPECT_FALSE(child("GainCharacter/Member00").activeSelf());
    EXPECT_FALSE(child("GainCharacter/Member01").activeSelf());
    // A slot is hidden on its own account; the good code beside the two bad ones still shows.
    EXPECT_TRUE(child("GainCharacter/Member02").activeSelf());
}

// A window whose layout has only a page of 22 bare buttons, over a catalogue
// of two items.
TEST_F(ScoutWindowTest, ALayoutShortOfPartsOrRecordsIsLoggedAndStillBrowses) {
    engine::SceneManager& scenes = engine.scenes();
    auto& catalogue = scenes.createObject("ShopPurchaser").addComponent<Purchaser>();
    catalogue.LoadShopDataFromText("h\nh\n0,a,0,20000,1,5,,0,-1,-1,-1\n0,b,1,20001,1,5,,0,2000,-1,-1\n", "test");
    engine::SceneObject& root = scenes.createObject("Bare");
    // The root stays inactive while it is built, so the window binds its parts at the activation
    // below, when all the buttons are in place.
    root.setActive(false);
    engine::SceneObject& page = scenes.createObject("ItemBG00");
    page.transform().setParent(&root.transform(), false);
    // Two more than the 20 slots of a tab, so the limit is passed and the surplus must be dropped.
    for (int i = 0; i < 22; ++i) {
        engine::SceneObject& item = scenes.createObject("Item" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        item.addComponent<engine::RectTransform>();
        item.addComponent<UIButtonEX>();
        item.transform().setParent(&page.transform(), false);
    }
    UIScoutWindow& bare = root.addComponent<UIScoutWindow>();
    engine::LogCapture log;
    root.setActive(true);
    steps(1);
    EXPECT_TRUE(log.contains("[UIScoutWindow] no \"GainCharacter\" in the layout"));
    EXPECT_TRUE(log.contains("[UIScoutWindow] tab 0 has more than 20 items"));
    EXPECT_EQ(bare.getItemList(0).size(), 20u);
    EXPECT_TRUE(log.contains("[UIScoutWindow] item (0, 2) has no catalogue record: hidden"));
    // The records cover items 0 and 1; item 2 is the first bound button without one and stays
    // bound but hidden.
    EXPECT_FALSE(bare.getItemList(0)[2]->sceneObject().activeSelf());
    EXPECT_TRUE(bare.getItemList(0)[1]->sceneObject().activeSelf());

    // Null world and home are accepted, and the absent details panel does not make the selection
    // fail.
    EXPECT_TRUE(bare.selectItem(0, 1, nullptr, nullptr));
    EXPECT_FALSE(bare.selectItem(0, 2, nullptr, nullptr));
    // There are tabs 0 to 4, so 5 is refused by its number alone.
    EXPECT_FALSE(bare.selectItem(5, 0, nullptr, nullptr));
    // Index 20 is just past the bound list, and the answer for such a place is locked rather than
    // available.
    EXPECT_EQ(bare.getItemState(0, 20), ItemStates::cLocked);

    // Run directly on this window, since open() works on the one from the booted scene.
    const engine::SequenceHandle run = bare.startSequence(bare.seq_Scout(nullptr, nullptr, 110), "seq_Scout");
    steps(60);
    // Mode 110 asks for item (4, 10), which this layout lacks, so it is logged and the sequence
    // goes on to browsing instead of ending.
    EXPECT_TRUE(log.contains("[UIScoutWindow] mode 110: no item (4, 10); browsing"));
    // Item (0, 1) was selected above, yet no details may be left showing once the shop browses.
    EXPECT_FALSE(bare.isDetailsShown());
    EXPECT_FALSE(run.isDone());
    play("back +1");
    steps(20);
    // The back key ends the sequence, which shows that browsing still takes input in so bare a
    // layout.
    EXPECT_TRUE(run.isDone());
}

}  // namespace
}  // namespace tw
