/*
 * Puts game state on the HUD through small calls that each update one panel, picture or banner.
 * The fruit slots carry most of the logic: adjustFruit sets several pictures and lets layoutFruits
 * place and show the slots, while addNewFruit and removeFruit animate one slot at a time. Slot
 * numbers and fruit kinds pass through two checked lookups that log the caller's name and return
 * null. The other panels are mostly shown, reset and played directly.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/based_screen.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quoted_text.h"
#include "engine/input/input.h"
#include "home/home_utility.h"
#include "screens/chara_status_panel.h"
#include "screens/ui_messages.h"
#include "ui/ui_controller.h"

#include <string>

// The lives panel and its five fruit slots, the event items, the stage name
// banner, the skill panel and ring, game over, stage clear and the change
// button's picture. Each fruit slot has controller 0 (appear) and 1 (land).
namespace tw {
namespace {

constexpr std::int32_t cAppear = 0;
constexpr std::int32_t cLand = 1;

void info(const std::string& text) { engine::Log::info("[UIManager2D] " + text); }

// Formatted only when someone reads the line: slots change with every shot.
template <class... Args>
    requires(sizeof...(Args) > 0)
void info(std::string_view pattern, const Args&... args) {
    // Hands the finished text to the plain overload. The requires clause keeps a call with a
    // single string from matching this template again.
    if (engine::Log::printing(engine::LogLevel::Info)) info(engine::format(pattern, args...));
}

}  // namespace

// Valid slots run from 0 to cSlotCount - 1. The operation name is used only in the error, and
// callers must test the result for null.
UIControllerElement* UIManager2D::fruitSlot(int slot, std::string_view operation) {
    if (slot >= 0 && slot < cSlotCount) return mFruits[std::size_t(slot)].get();
    engine::Log::error(engine::format("[UIManager2D] {0}: no fruit slot {1}", operation, slot));
    return nullptr;
}

const engine::Sprite* UIManager2D::fruitSprite(FruitKind kind, std::string_view operation) const {
    const int index = int(kind);
    // Checks the enum range and the array size separately, because the array may hold fewer
    // pictures than there are kinds. The returned pointer refers into cFruitsSprite.
    if (kind >= FruitKind::Apple && kind < FruitKind::Max && index < int(cFruitsSprite.size())) {
        return &cFruitsSprite[std::size_t(index)];
    }
    engine::Log::error(engine::format("[UIManager2D] {0}: no fruit sprite for kind {1}", operation, index));
    return nullptr;
}

// Pictures and visibility are independent: kinds sets sprites even for slots past count, and count
// alone decides which slots show. A kinds list shorter than the slots leaves the remaining sprites
// as they were.
void UIManager2D::adjustFruit(int count, std::span<const FruitKind> kinds) {
    for (int slot = 0; slot < cSlotCount && slot < int(kinds.size()); ++slot) {
        const FruitKind kind = kinds[std::size_t(slot)];
        if (kind == FruitKind::Invalid) continue;  // keeps the slot's previous sprite
        // A bad kind is logged and costs only its own slot; the loop carries on with the others.
        if (const engine::Sprite* sprite = fruitSprite(kind, "adjustFruit")) {
            mFruits[std::size_t(slot)]->setSprite(*sprite);
            mFruits[std::size_t(slot)]->setNativeSize();
        }
    }
    layoutFruits(count);
}

// Slots below count are shown with both controllers finished, the rest are reset and hidden. With
// count 3, slots 0 to 2 show and 3 and 4 are hidden.
void UIManager2D::layoutFruits(int count) {
    for (int slot = 0; slot < cSlotCount; ++slot) {
        UIControllerElement& fruit = *mFruits[std::size_t(slot)];
        const engine::Vector3 home = mFruitBasePos[std::size_t(slot)];
        // Returns the slot to its base place first, since a flight starts it elsewhere.
        fruit.setPos(home.x, home.y);
        if (slot < count) {
            fruit.setActive(true);
            fruit.done(cAppear, false);
            fruit.done(cLand, false);
        } else {
            fruit.reset(cAppear);
            fruit.reset(cLand);
            fruit.setActive(false);
        }
    }
    // Count is not limited by the caller, so the log clamps it: 7 is logged as 5.
    info("fruit slots {0} full", std::clamp(count, 0, cSlotCount));
}

void UIManager2D::addNewFruit(int slot, FruitKind kind, engine::Vector3 from) {
    // A negative slot is ignored silently, whereas one that is too high goes on to fruitSlot and
    // is logged as an error.
    if (slot < 0) return;
    UIControllerElement* fruit = fruitSlot(slot, "addNewFruit");
    const engine::Sprite* sprite = fruitSprite(kind, "addNewFruit");
    // Tested after both lookups, so a call with a bad slot and a bad kind logs both.
    if (!fruit || !sprite) return;
    fruit->setActive(true);
    fruit->setSprite(*sprite);
    fruit->setNativeSize();
    // `from` is in screen pixels; the slot is placed in UI units.
    BasedScreen screen;
    screen.take(engine::Input::screenWidth(), engine::Input::screenHeight());
    const float ratio = screen.ratio();
    // Height is measured from the middle of the screen, then scaled and raised by 60. On a screen
    // 1920 high with ratio 0.5, from.y 1160 gives (1160 - 960) * 0.5 + 60 = 160.
    const engine::Vector3 start{from.x * ratio, (from.y - float(engine::Input::screenHeight() / 2)) * ratio + 60.0f,
                                from.z};
    info("fruit slot {0} shown: {1}", slot, enumName(kind));
    // The flight runs as its own sequence, so addNewFruit returns at once while the fruit travels
    // to its base place.
    [[maybe_unused]] engine::SequenceHandle flight =
        startSequence(seq_FruitFly(*fruit, start, mFruitBasePos[std::size_t(slot)]), "seq_FruitFly");
}

void UIManager2D::removeFruit(int slot) {
    if (slot < 0) return;
    UIControllerElement* fruit = fruitSlot(slot, "removeFruit");
    if (!fruit) return;
    // Both controllers play with true here, unlike the other calls. The slot stays active; only
    // layoutFruits deactivates it.
    fruit->resetAndPlay(cAppear, true);
    fruit->resetAndPlay(cLand, true);
    info("fruit slot {0} emptied", slot);
}

void UIManager2D::setEventItemNum(int n) {
    mEventItems->setText(std::to_string(n));
    if (UIController* pop = mEventItemsSubText.get()) pop->resetAndPlay(false);
}

void UIManager2D::setEventItemVisible(bool visible) { mEventItems->setActive(visible); }

void UIManager2D::setLivesVisible(bool visible) { mLives->setActive(visible); }

void UIManager2D::showStageName(StageTheme theme, int stageNumber) {
    // Leaves the banner as it is, so a banner already on screen is not hidden.
    if (theme == StageTheme::Invalid) return;
    mStageName->setActive(true);
    const std::string title = engine::format("- {0} -", UIMessages::getText(5000 + int(theme)));
    // Above 999 only the last two digits are used, in message 5501: 1207 gives 07. Up to 999 the
    // whole number follows message 5500, padded to two digits: 7 gives 07 and 123 stays 123.
    const std::string number = stageNumber > 999
                                   ? UIMessages::getTextWith(5501, engine::format("{0:D2}", stageNumber % 100))
                                   : engine::format("{0} {1:00}", UIMessages::getText(5500), stageNumber);
    mStageName->setText(title);
    // Names the base class version explicitly, so the number takes a different path from the
    // title. A plain setText would go the same way as the line above.
    mStageName->UIElement::setText(number);
    info("banner " + engine::quoted(title) + " " + engine::quoted(number));
}

void UIManager2D::hideStageName() { mStageName->setActive(false); }

void UIManager2D::showSkillInGame(SkillID skill, SkillType timing) {
    mSkillInGame->setActive(true);
    mSkillInGame->reset(0);
    mSkillInGame->resetAndPlay(0, false);
    // The clamp keeps the table index between 0 and 3, so a timing of 5 takes colour 3. The log
    // line still names the timing that was passed in.
    const auto& rgb = CharaStatusPanel::cSkillTypeRGB[std::size_t(std::clamp(int(timing), 0, 3))];
    mSkillInGame->setColor(HomeUtility::withAlpha(engine::Color::fromBytes(rgb[0], rgb[1], rgb[2]), 0.9f));
    // The skill's number doubles as its message id, so renumbering SkillID would change the names
    // shown.
    mSkillInGame->setText(UIMessages::getText(int(skill)));
    if (UIElement* tap = mSkillInGame->mChild.get()) tap->setText(UIMessages::getText(60));
    info("skill panel {0} ({1})", enumName(skill), enumName(timing));
}

void UIManager2D::hideSkillInGame() { mSkillInGame->setActive(false); }

// The point goes to setPos unconverted, so the caller has to supply it in the units of the ring,
// not as raw pixels like addNewFruit's start.
void UIManager2D::showSkillEffect(engine::Vector2 p) {
    mSkillEffectRing->setActive(true);
    mSkillEffectRing->setPos(p);
    mSkillEffectRing->resetAndPlay(0, false);
}

void UIManager2D::playGameOver(bool hungry) {
    if (hungry) mStaminaBases->resetAndPlay(0, false);
    mFinished->setActive(true);
    // Set in both cases, so the part shown by an earlier hungry game over disappears in an
    // ordinary one.
    if (UIElement* part = mFinished->mChild.get()) part->setActive(hungry);
    info(hungry ? "game over, out of stamina" : "game over");
}

void UIManager2D::resetGameOver() {
    // Done whether or not the last game over was a hungry one. resetFinished hides the same panel
    // but leaves the stamina display alone.
    mStaminaBases->reset(0);
    mFinished->setActive(false);
}

void UIManager2D::resetFinished() { mFinished->setActive(false); }

void UIManager2D::playStageClear() {
    if (UIController* clear = mStageClear.get()) clear->resetAndPlay(false);
    info("stage clear");
}

void UIManager2D::adjustRumbletButton() {
    World* world = mWorld.get();
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    const RumbletManager* manager = world ? world->getRumbletManager() : nullptr;
    // Returns quietly, since the world or the ball may simply not be there yet.
    if (!ball || !manager) return;
    const engine::Sprite picture = manager->getRumbletSprite(ball->getRumbletID());
    // An empty picture is logged and the button keeps its previous icon rather than going blank.
    if (picture.empty()) {
        engine::Log::error(engine::format("[UIManager2D] No picture of {0} for the change button",
                                          enumName(ball->getRumbletID())));
        return;
    }
    mChangeIcon->setSprite(picture);
}

}  // namespace tw
