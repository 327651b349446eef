/*
 * Brings the home hub to its opening state and fills in the figures it shows. The start method
 * first finds the stardust and moondust counters through bindDustParts, then closes the panels,
 * windows and notices, opens or bars the isle, and lays out the area buttons. Stored values come
 * from mSequenceData, with fallbacks of zero or false when it is absent. Two coroutines are
 * started along the way, one of them seq_CheckVersion, which fills mLatestVersion once the server
 * answers.
 */
#include "home/home_stage.h"

#include "core/effect_instance.h"
#include "core/game_utility_text.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_mesh.h"
#include "online/network/network_request.h"
#include "online/season/season_event.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_visible_controller.h"

#include <string>

namespace tw {

namespace {

constexpr std::uint64_t cIsleOpen = 0x40000;  // set by the fruits shop
constexpr int cDustsTitle = 70;
constexpr int cHighScoreTitle = 26;
constexpr double cHourlyDraw = 3600.0;  // seconds between free draws

// An object the scene lacks is passed over, so start can switch parts off without testing each
// one.
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* found = object.get()) found->setActive(active);
}

// For a Ref to a SceneObject the plain overload above is chosen, since a non-template wins over an
// equally good template; this one serves components.
template <class T>
void setActive(const engine::Ref<T>& component, bool active) {
    if (T* found = component.get()) found->setActive(active);
}

template <class T>
void setVisible(const std::unique_ptr<T>& element, bool visible) {
    if (element) element->setVisible(visible);
}

// The string is taken by value and moved on, so a freshly built text reaches the label without
// another copy.
void setText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* found = text.get()) found->setText(std::move(value));
}

}  // namespace

void HomeStage::start() {
    setDustsShopLayout(false);
    if (mWorld && mWorld->isThinScreen() && mShopButtonBase) {
        mShopButtonBase->sceneObject().transform().setLocalScale(engine::Vector3(0.82f));
    }
    if (mDustsPanel) {
        mDustsPanel->setText(UIMessages::getText(cDustsTitle));
        // The frames and labels are looked up below the panel's own rect, so without a rect they
        // are not bound here.
        if (const engine::RectTransform* rect = mDustsPanel->getRect()) bindDustParts(*rect);
    }

    if (UIController* ring = mGachaResultRing.get()) ring->done(false);
    if (mGachaResultPanel) {
        mGachaResultPanel->resetController(0);
        mGachaResultPanel->setVisible(false);
    }
    // The list holds pointers to the owners, because a unique_ptr cannot be copied into an
    // initializer list; ownership stays with the members.
    for (const std::unique_ptr<EffectInstance>* effect : {&mGachaEffect, &mGachaParticle}) {
        if (*effect) (*effect)->setActive(false);
    }
    hideHomeAsk(3);
    hideHomeMessage();
    if (mShareTitle && mSequenceData) {
        // Japanese has its own title sprite; every other language gets the English one.
        mShareTitle->setSprite(mSequenceData->getLanguage() == GameLanguage::JP ? mSpTitleJP : mSpTitleEN);
    }
    setVisible(mShareTitle, false);

    // Everything down to the score board button starts hidden, whatever state the scene left it
    // in.
    setActive(mTreasureBoxAnim, false);
    setActive(mHalloweenBoxAnim, false);
    setActive(mItemParticle, false);
    setActive(mItemGetPanel, false);
    setVisible(mPartyInfo, false);
    setVisible(mDecorListInfo, false);
    setVisible(mDecorList, false);
    setVisible(mPartySelectWindow, false);
    setVisible(mBingoBoard, false);
    setActive(mFriendButton, false);
    setVisible(mFriendCodeWindow, false);
    setActive(mFriendCodeBG, false);
    setActive(mNewsButton, false);
    setActive(mScoreBoardButton, false);

    // Without sequence data the isle counts as barred. The way to the isle and its barricade get
    // opposite values, so they are not both shown.
    const bool isleOpen = mSequenceData && mSequenceData->isProgress(cIsleOpen);
    setVisible(mAreaToIsle, isleOpen);
    setVisible(mIsleBarricade, !isleOpen);
    if (!isleOpen) {
        setActive(mShopButtons[4], false);
        // With the isle's button gone, the first four are spread evenly about the centre, 140
        // units apart: i = 0 gives -210, then -70, 70 and 210.
        for (std::size_t i = 0; i < 4; ++i) {
            if (UIButtonEX* button = mShopButtons[i].get()) button->setPosX(float(i) * 140.0f - 210.0f);
        }
    }
    // Outside event time the button is hidden; during an event it is left as it was, not switched
    // on here.
    if (!World::isEventTime()) setActive(mShopButtons[5], false);

    mShownStardust = mSequenceData ? mSequenceData->getMoney() : 0;
    updateDusts();

    if (UIManager2D* ui = mWorld ? mWorld->getUI2D() : nullptr) {
        ui->setLivesVisible(false);
        ui->setMenuButtonVisible(false);
    }
    (void)startSequence(seq_PlaceCircleMembers(), "seq_PlaceCircleMembers");
    adjustFruitTrees();

    setText(mHighScoreLabel, UIMessages::getText(cHighScoreTitle));
    // The pattern groups thousands and keeps a lone zero: 1234567 reads 1,234,567 and 0 reads 0.
    setText(mHighScoreNum, engine::format("{0:#,0}", mSequenceData ? mSequenceData->getHighScore() : 0));
    // The mark shows from exactly 3600 seconds after the stored time: at 3599 it is still hidden.
    // This is worked out once, here, so an hour that runs out later does not change it by itself.
    const bool videoReady =
        mSequenceData && GameUtility::getNowSeconds() - mSequenceData->getHowTimer() >= cHourlyDraw;
    setVisible(mVideoMark, videoReady);

    adjustAthletics();
    adjustPatronage();

    setActive(mNoticeHeadline, false);
    setActive(mNoticeArticles[0], false);
    setActive(mNoticeArticles[1], false);
    setActive(mNoticeRoot, false);

    if (mSeasonEvent && mWorld) mSeasonEvent->adjustTree(*mWorld);
    // The coroutine uses mNetworkRequest without testing it, so this check is its precondition.
    if (mNetworkRequest) (void)startSequence(seq_CheckVersion(), "seq_CheckVersion");

    // Counted after the isle and event rules above have hidden their buttons, so the log gives
    // what is left; an absent button counts as none.
    int buttons = 0;
    for (const engine::Ref<UIButtonEX>& button : mShopButtons) buttons += button && button->isActive() ? 1 : 0;
    // The stored counts and what the counters read: they differ while
    // stardust is unexplained, and the counter walks while they do.
    engine::Log::info(engine::format("[HomeStage] hub started: stardust {0} (counter {1}), moondust {2} (counter {3}), "
                                     "isle {4}, {5} area buttons, video mark {6}",
                                     mSequenceData ? mSequenceData->getMoney() : 0, mLastShownStardust,
                                     mSequenceData ? mSequenceData->getMoondust() : 0, mLastShownMoondust,
                                     isleOpen ? "open" : "barred", buttons, videoReady ? "shown" : "hidden"));
}

void HomeStage::bindDustParts(const engine::RectTransform& panel) {
    engine::Transform& root = panel.sceneObject().transform();
    // Both an absent object and one without a RectTransform give null, but only the absent object
    // is logged.
    const auto rectAt = [&root](std::string_view path) -> engine::RectTransform* {
        engine::Transform* found = root.find(path);
        if (!found) engine::Log::warning("[HomeStage] the counters have nothing at \"" + std::string(path) + "\"");
        return found ? found->sceneObject().getComponent<engine::RectTransform>() : nullptr;
    };
    // The path is relative to the frame. A null frame gives null without a second warning, as
    // rectAt has already reported a frame object it could not find.
    const auto labelAt = [](engine::RectTransform* frame, std::string_view path) -> engine::TextLabel* {
        engine::Transform* found = frame ? frame->sceneObject().transform().find(path) : nullptr;
        if (frame && !found) engine::Log::warning("[HomeStage] the counters have nothing at \"" + std::string(path) + "\"");
        return found ? found->sceneObject().getComponent<engine::TextLabel>() : nullptr;
    };
    // The frames must be bound before the labels, which are searched for inside them: the stardust
    // number sits at FrameL/Stardust/Stardustnum below the panel.
    mDustFrameR = rectAt("FrameR");
    mDustFrameL = rectAt("FrameL");
    mStardustNumText = labelAt(mDustFrameL.get(), "Stardust/Stardustnum");
    mMoondustNumText = labelAt(mDustFrameR.get(), "Moondust/Moondustnum");
}

engine::Sequence HomeStage::seq_CheckVersion() {
    mNetworkRequest->init("/pipw/version/last", false).addField("os", "android");
    // The exchange's own record: a later request on the object cannot change this answer.
    std::shared_ptr<const NetworkExchange> answer = mNetworkRequest->execute();
    // Capturing answer by reference holds across the suspension because the local lives in the
    // coroutine's frame, which outlasts the wait.
    co_await engine::wait::until([&answer] { return answer->isDone(); });
    // On failure mLatestVersion keeps the value it had.
    if (!answer->isSucceed()) {
        engine::Log::info("[HomeStage] version check unanswered");
        co_return;
    }
    mLatestVersion = answer->parseBody("ver");
    engine::Log::info("[HomeStage] latest version " + std::to_string(mLatestVersion));
}

}  // namespace tw
