// The score board's life once filled: dragging, paging, sharing, ranking,
// closing with its rewards.
#include "screens/ui_score_board.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/share_image.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_visible_controller.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int cRankingRefusedMessage = 29;
constexpr int cShareMessage = 97;

// A missing button reads as never pressed, and the helpers below skip null refs the same way, so
// the board runs on a layout that lacks some buttons or pages.
bool pressed(const engine::Ref<UIButtonEX>& button) { return button && button->isPressed(); }
void clearPress(const engine::Ref<UIButtonEX>& button) {
    if (button) button->disablePress();
}
void setShown(const engine::Ref<UIButtonEX>& button, bool shown) {
    if (button) button->setActive(shown);
}
void invoke(const engine::Ref<UIVisibleController>& page) {
    if (page) page->invoke();
}
void finish(const engine::Ref<UIVisibleController>& page) {
    if (page) page->finish();
}
void done(const engine::Ref<UIVisibleController>& page) {
    if (page) page->done();
}

// What the board reads of a touch in one frame; no input reads as no touch.
struct Touch {
    bool pressing = false;
    bool pressed = false;
    bool released = false;
    bool flicked = false;
    FlickDirection direction = FlickDirection::invalid;
    engine::Vector2 delta{0.0f};

    // Reads the input once per pass so that every test in that pass sees the same values. The
    // braces fill the fields by position, so their order has to follow the declarations above.
    static Touch of(const TouchInput* input) {
        if (!input) return {};
        return {input->isPressing(), input->isPressed(),     input->isReleased(),
                input->isFlicked(),  input->getFlickDirec(), input->getDeltaPositionBased()};
    }
};

}  // namespace

void UIScoreBoard::playSE(const engine::Ref<World>& world, SoundEffect se) const {
    if (World* w = world.get()) w->playSE(se);
}

// The refs are taken by value because the coroutine's frame must keep its own copies across each
// co_await.
engine::Sequence UIScoreBoard::seq_Board(engine::Ref<TouchInput> input, engine::Ref<SequenceData> data,
                                         bool goalsOnly) {
    // Raised before the first wait and lowered after the closing animation, so isBoardOpen()
    // covers both animations. onDisable lowers it if the sequence is cut short.
    mIsOpen = true;
    mBoard->play(0, false);
    co_await engine::wait::seconds(cAnimWait);

    if (goalsOnly) {
        invoke(mGoalsPage);
        done(mContentsPage);
        setShown(mPrevButton, false);
    } else {
        done(mGoalsPage);
        invoke(mContentsPage);
        setShown(mPrevButton, true);
    }
    const engine::Ref<World> world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    if (!input) engine::Log::warning("[UIScoreBoard] no touch input: only the back key closes the board");
    engine::Vector2 listPosition{0.0f, cListTop};
    bool touchTaken = false;
    bool goalsSeen = goalsOnly;
    float endScroll = 0.0f;
    float endSpeed = 0.0f;
    // With goalsOnly this sequence refreshes the input itself: here before the first read, then
    // after each frame wait. Otherwise it only reads the input.
    if (goalsOnly && input) input->updateInput();

    for (;;) {
        const Touch touch = Touch::of(input.get());
        // Applies the position worked out in the previous pass, so a drag of the list shows one
        // frame later. The END strip below is moved in the same pass.
        if (engine::RectTransform* list = mStageScores.get()) list->setAnchoredPosition(listPosition);
        if (touch.pressing) listPosition.y = std::clamp(listPosition.y + touch.delta.y, cListTop, cListBottom);
        // goalsSeen is never lowered again, so the strip keeps following drags after a return to
        // the scores page.
        if (goalsSeen) {
            // A finger moving left has a negative delta.x, which raises endScroll. A last drag of
            // -20 scrolls by 20, then the frames after the lift add 18, 16.2 and so on until the
            // clamp at 0 or 400.
            const float d = touch.pressing ? -touch.delta.x : endSpeed * cENDGlide;
            endScroll = std::clamp(endScroll + d, 0.0f, cENDScrollMax);
            endSpeed = d;
            if (engine::RectTransform* strip = mENDList.get()) strip->setAnchoredPosition({-endScroll, 0.0f});
        }

        if (pressed(mShareButton)) {
            playSE(world, SoundEffect::Screenshot);
            clearPress(mShareButton);
            // Hidden until seq_Share returns, since the screen is captured inside it.
            setShown(mShareButton, false);
            co_await seq_Share(data ? data->getGameScore() : 0);
            setShown(mShareButton, true);
            // The bingo score goes to the world's own data, not to the data the board was opened
            // with.
            if (SequenceData* own = world ? world->getSequenceData() : nullptr) {
                own->addBingoScore(BingoType::ShareGame);
            }
            // Marks the touch as used, so the release that worked the button does not also pass
            // the close test below.
            touchTaken = true;
        } else if (pressed(mRankingButton)) {
            clearPress(mRankingButton);
            SequenceData* own = world ? world->getSequenceData() : nullptr;
            // No data and a refused leaderboard end the same way, with a beep and the refusal text
            // on the button.
            if (!own || !own->showLeaderBoard()) {
                playSE(world, SoundEffect::Beep);
                if (UIButtonEX* ranking = mRankingButton.get()) {
                    ranking->setSubText(UIMessages::getText(cRankingRefusedMessage));
                }
                engine::Log::info("[UIScoreBoard] ranking refused: " + UIMessages::getText(cRankingRefusedMessage));
            } else {
                engine::Log::info("[UIScoreBoard] ranking opened");
            }
            touchTaken = true;
        }

        if (!goalsOnly) {
            const bool tapped = touch.released && !touch.flicked;
            // Until the goals have been seen, a plain tap turns the page instead of closing. On
            // the scores page the first tap sets goalsSeen and touchTaken, so the close test
            // fails; the next tap no longer matches here and closes the board.
            if (pressed(mNextButton) || (touch.flicked && touch.direction == FlickDirection::left) ||
                (!goalsSeen && tapped)) {
                clearPress(mNextButton);
                finish(mContentsPage);
                invoke(mGoalsPage);
                touchTaken = true;
                goalsSeen = true;
                playSE(world, SoundEffect::NextMenu);
                engine::Log::info("[UIScoreBoard] goals page");
            } else if (pressed(mPrevButton) || (touch.flicked && touch.direction == FlickDirection::right)) {
                clearPress(mPrevButton);
                invoke(mContentsPage);
                finish(mGoalsPage);
                touchTaken = true;
                playSE(world, SoundEffect::NextMenu);
                engine::Log::info("[UIScoreBoard] scores page");
            }
        }

        // The back key closes the board even while touchTaken is set.
        if ((touch.released && !touch.flicked && !touchTaken) || TouchInput::IsBackKey()) break;
        // Must stay after the close test: cleared earlier, the release that turned a page would
        // close the board in the same pass.
        if (!touch.pressing) touchTaken = false;
        co_await engine::wait::frame();
        if (goalsOnly && input) input->updateInput();
    }

    playSE(world, SoundEffect::Select);
    if (SequenceData* progress = data.get()) {
        // Granting comes before SaveData so that the save includes it, and both come before the
        // reward windows, which wait on the player for an unlimited time.
        ScoreGoals::grantAchievements(*progress);
        progress->SaveData();
    }
    engine::Log::info("[UIScoreBoard] closed and saved");
    for (std::size_t i = 0; i < mRewardEntries.size(); ++i) {
        // The entry is passed by value, so the reward sequence holds its own copy while it is
        // suspended.
        co_await seq_GainReward(input, mRewardEntries[i], goalsOnly);
    }
    // Either page may be showing at this point, so both are ended.
    done(mContentsPage);
    done(mGoalsPage);
    mBoard->play(1, false);
    co_await engine::wait::seconds(cAnimWait);
    mBoard->setActive(false);
    mIsOpen = false;
}

engine::Sequence UIScoreBoard::seq_GainReward(engine::Ref<TouchInput> input, ScoreBoardEntry entry, bool goalsOnly) {
    const engine::Ref<World> world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    mRewardWindow->setSubText(entry.Message);
    if (engine::TextLabel* amount = mGainItemNum.get()) amount->setText(FormatUtility::format("x{0}", entry.Amount));
    const engine::Sprite& icon = entry.IsStardust ? spStardustIcon : spMoondustIcon;
    for (UIElement* element : {mGainItem.get(), mGainItem->mChild.get()}) {
        if (!element || !element->getRect()) continue;
        element->setSprite(icon);
        // The native size depends on the sprite, so it is set after the sprite.
        element->setNativeSize();
    }
    engine::Log::info("[UIScoreBoard] reward: " + entry.Message + " x" + std::to_string(entry.Amount) +
                      (entry.IsStardust ? " stardust" : " moondust"));
    mRewardWindow->play(0, false);
    co_await engine::wait::seconds(cAnimWait);
    playSE(world, SoundEffect::Cashing);
    co_await engine::wait::seconds(cRewardSoundWait);
    for (;;) {
        // With an input only a new press moves on; without one the back key does. The waits above
        // keep the window up for at least 0.7 seconds before the first test.
        if (input ? input->isPressed() : TouchInput::IsBackKey()) break;
        if (goalsOnly && input) input->updateInput();
        co_await engine::wait::frame();
    }
    mRewardWindow->play(1, false);
    co_await engine::wait::seconds(cAnimWait);
}

engine::Sequence UIScoreBoard::seq_Share(std::int32_t score) {
    // The wait below ends when an image exists, so the earlier one is removed first; left in
    // place, it could end the wait before the new capture is written.
    const bool removed = ShareImage::remove("UIScoreBoard");
    co_await engine::wait::seconds(0.1f);
    ShareImage::capture(*this);
    // The wait ends with the image or after 10 seconds, whichever comes first, and share is called
    // in both cases.
    const float deadline = engine::Time::time() + cShareTimeout;
    while (deadline > engine::Time::time() && !ShareImage::exists()) co_await engine::wait::frame();
    const std::string text = UIMessages::getTextWith(cShareMessage, FormatUtility::format("{0:#,0}", score));
    ShareImage::share("UIScoreBoard", text, removed);
}

}  // namespace tw
