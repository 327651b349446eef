/*
 * Runs one hint at a time over the game. openHint turns away unknown kinds and a second hint, then
 * starts runHint, which sets the window and the ball up, awaits the kind's own sequence, saves the
 * progress and restores both. The steps those sequences share reach the ball through the world and
 * speak through the talk window. A missing world, window or picture makes a step do nothing or
 * skip, so the hint still reaches its end.
 */
#include "screens/ui_manager_hint.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "stage/sequence_data.h"
#include "ui/easing_functions.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

constexpr int cNormalWindow = 0;
constexpr int cHintWindow = 1;
constexpr int cThinHintWindow = 2;

// Position of the highest set bit, for the log: 8 gives 3. Both 0 and 1 give 0.
int bitIndex(std::uint64_t flag) {
    int index = 0;
    while (flag > 1) {
        flag >>= 1;
        ++index;
    }
    return index;
}

}  // namespace

// awake looks the world up once only, so a later world has to be handed in here. Null is accepted:
// the users of mWorld check it.
void UIManagerHint::rebindWorld(World* world) { mWorld = world; }

void UIManagerHint::awake() {
    const engine::SceneManager& scenes = sceneObject().manager();
    mWorld = GameUtility::findComponent<World>(scenes, "_World");
    mWindow = GameUtility::findComponent<UIManagerWindow>(scenes, "UIRootWindow");
    for (int i = 0; i < cHintMax; ++i) {
        engine::Transform* child = transform().find(engine::format("Hint{0:00}", i));
        // A gap in the numbering is allowed; the slot stays empty and hintObject reports it when
        // it is used.
        if (!child) continue;
        mHints[i] = &child->sceneObject();
        child->sceneObject().setActive(false);
    }
    mMakeItFurther = std::make_unique<UIElement>(transform(), "MakeItFurther");
}

void UIManagerHint::start() { mMakeItFurther->setActive(false); }

void UIManagerHint::openHint(HintType kind) {
    if (hintProgressBit(kind) == 0) return;
    if (mIsInHint) {
        engine::Log::warning("[UIManagerHint] hint " + std::string(enumName(kind)) + " not shown: one is running");
        return;
    }
    engine::Log::info("[UIManagerHint] hint " + std::string(enumName(kind)) + " shown");
    (void)startSequence(runHint(sequenceFor(kind), kind), "runHint");
}

engine::Sequence UIManagerHint::runHint(engine::Sequence body, HintType kind) {
    const bool freeze = hintFreezesBall(kind);
    beginHint(freeze, hintUsesNormalWindow(kind));
    co_await std::move(body);
    const std::uint64_t flag = hintProgressBit(kind);
    SequenceData& progress = SequenceData::GetInstance();
    // Saved before endHint clears mIsInHint, so whoever waits for the hint to end finds its bit
    // already set.
    progress.setProgress(flag);
    progress.SaveData();
    endHint(freeze);
    engine::Log::info(engine::format("[UIManagerHint] hint {0} closed: bit {1} saved", enumName(kind), bitIndex(flag)));
}

void UIManagerHint::beginHint(bool freezeBall, bool normalWindow) {
    mIsInHint = true;
    // Without a world the screen counts as not thin.
    const bool thin = mWorld && mWorld->isThinScreen();
    if (UIManagerWindow* window = mWindow.get()) {
        // The normal window wins over the thin screen, which only chooses between the two hint
        // modes.
        window->setWindowMode(normalWindow ? cNormalWindow : (thin ? cThinHintWindow : cHintWindow));
    }
    if (Rumblet* frozen = freezeBall ? ball() : nullptr) frozen->setFreeze(true);
}

void UIManagerHint::endHint(bool freezeBall) {
    mIsInHint = false;
    if (UIManagerWindow* window = mWindow.get()) window->setWindowMode(cNormalWindow);
    // Released only if this hint asked for the freeze, so a freeze set elsewhere survives a hint
    // that did not.
    if (Rumblet* frozen = freezeBall ? ball() : nullptr) frozen->setFreeze(false);
}

// Looked up on each use and not stored, so a rebound world or a new ball counts at once.
Rumblet* UIManagerHint::ball() const {
    World* world = mWorld.get();
    return world ? world->getRumblet() : nullptr;
}

bool UIManagerHint::tapped() const {
    const Rumblet* current = ball();
    const TouchInput* input = current ? current->getInput() : nullptr;
    return input && input->isPressed();
}

void UIManagerHint::playSelect() const {
    if (World* world = mWorld.get()) world->playSE(SoundEffect::Select);
}

engine::SceneObject* UIManagerHint::hintObject(int index) const {
    engine::SceneObject* object = index >= 0 && index < cHintMax ? mHints[index].get() : nullptr;
    if (!object) engine::Log::warning(engine::format("[UIManagerHint] no Hint{0:00}: that picture is skipped", index));
    return object;
}

void UIManagerHint::setHintActive(int index, bool active) {
    if (engine::SceneObject* object = hintObject(index)) object->setActive(active);
}

// Returns at once, unlike talkAndWait, so a sequence can go on while the message stands.
void UIManagerHint::say(int messageId) {
    if (UIManagerWindow* window = mWindow.get()) window->talk(messageId);
}

void UIManagerHint::closeTalk() {
    if (UIManagerWindow* window = mWindow.get()) window->closeTalk();
}

engine::Sequence UIManagerHint::talkAndWait(int messageId) {
    UIManagerWindow* window = mWindow.get();
    if (!window) {
        engine::Log::warning(engine::format("[UIManagerHint] no talk window: message {0} is skipped", messageId));
        co_return;
    }
    window->talk(messageId);
    // mWindow is tested again each time, so a window that goes away ends the wait instead of
    // blocking the hint.
    co_await engine::wait::whilst([this] { return mWindow && mWindow->isTalking(); });
    playSelect();
    // The next step starts a frame after the talk has closed, not in the same one.
    co_await engine::wait::frame();
}

// The span only views the ids, so the caller's array must live until they have been used. No
// answer is returned from here.
engine::Sequence UIManagerHint::askAndWait(int questionId, std::span<const std::int32_t> answerIds) {
    UIManagerWindow* window = mWindow.get();
    if (!window) {
        engine::Log::warning(engine::format("[UIManagerHint] no talk window: question {0} is skipped", questionId));
        co_return;
    }
    window->ask(questionId, answerIds);
    co_await engine::wait::whilst([this] { return mWindow && mWindow->isAsking(); });
    playSelect();
    co_await engine::wait::frame();
}

// Swings the focus to and fro until it is stopped; a frame without a ball
// moves nothing but keeps the swing's time.
engine::Sequence UIManagerHint::panCamera(engine::Vector3 from, engine::Vector3 to, float seconds) {
    float elapsed = 0.0f;
    // Has no end of its own: a sequence that awaited it would never go on, so it has to run beside
    // the hint and be stopped.
    for (;;) {
        elapsed += engine::Time::deltaTime();
        const float t = GameUtility::pingPong(elapsed, seconds);
        const Rumblet* current = ball();
        if (RumbletCam* camera = current ? current->getCamera() : nullptr) {
            camera->updatePosition(EasingFunctions::easeInOutCubic(from, to, t));
        }
        co_await engine::wait::frame();
    }
}

}  // namespace tw
