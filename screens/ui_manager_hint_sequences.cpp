// What each hint kind shows and waits for, inside the hint run.
#include "ball/chara_state.h"
#include "ball/rumblet.h"
#include "bosses/boss_hawk.h"
#include "bosses/boss_shou.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text_label.h"
#include "screens/hint_apple_ring.h"
#include "screens/ui_manager_hint.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {
namespace {

// The message-only kinds as lists of steps.
struct Step {
    enum Op { Talk, Show, Hide, Close, WaitIdle } op;
    // A message id for Talk and a hint object index for Show and Hide; Close and WaitIdle do not
    // read it.
    int value = 0;
};

// The lists are static, so the returned span stays valid while seq_Plain is suspended between
// steps. A kind without a list gets an empty span, and its sequence then ends without showing
// anything.
std::span<const Step> plainSteps(HintType kind) {
    using enum Step::Op;
    static constexpr Step cClear[] = {{Talk, 10005}, {Talk, 10006}, {Close}};
    static constexpr Step cLook[] = {{Show, 5}, {Talk, 10007}, {Hide, 5}, {Close}};
    static constexpr Step cUsa[] = {{Show, 6}, {Talk, 10008}, {Hide, 6}, {Close}};
    static constexpr Step cAngle[] = {{Talk, 10009}, {Talk, 10010}, {Talk, 10030}, {Close}};
    static constexpr Step cTora[] = {{Show, 7}, {Talk, 10011}, {Hide, 7}, {Close}};
    static constexpr Step cSkill[] = {{Talk, 10012}, {Talk, 10013}, {Close}};
    // The first message is closed before the wait, so it does not stay up for as long as the HUD
    // takes to become idle.
    static constexpr Step cChange[] = {{Show, 8}, {Talk, 10014}, {Hide, 8}, {Close}, {WaitIdle}, {Talk, 10015}, {Close}};
    static constexpr Step cFlag[] = {{Talk, 10111}, {Talk, 10112}, {Talk, 10113}, {Close}};
    static constexpr Step cStardrop[] = {{Talk, 10100}, {Close}};
    static constexpr Step cGameOver[] = {{Talk, 10031}, {Talk, 10032}, {Close}};
    static constexpr Step cHawk[] = {{Talk, 16000}, {Talk, 16001}, {Close}};
    switch (kind) {
        case HintType::Tutorial_Clear: return cClear;
        case HintType::Tutorial_Look: return cLook;
        case HintType::Tutorial_Usa: return cUsa;
        case HintType::Tutorial_Angle: return cAngle;
        case HintType::Tutorial_Tora: return cTora;
        case HintType::Tutorial_Skill: return cSkill;
        case HintType::Tutorial_Change: return cChange;
        case HintType::Tutorial_Flag: return cFlag;
        case HintType::Tutorial_Stardrop: return cStardrop;
        case HintType::Tutorial_GameOver: return cGameOver;
        case HintType::Boss_Hawk: return cHawk;
        default: return {};
    }
}

// A boss's event camera on, when the boss is still there, and the HUD's
// "Finished" display off, before the boss's words.
template <class Boss>
void showBossScene(const engine::SceneManager& scenes, World* world, std::string_view name, void (Boss::*camera)()) {
    // A missing boss costs only the camera move: the HUD reset below and the caller's messages
    // still follow.
    if (Boss* boss = GameUtility::findComponent<Boss>(scenes, name)) {
        (boss->*camera)();
    } else {
        engine::Log::info("[UIManagerHint] no " + std::string(name) + ": its event camera is skipped");
    }
    if (UIManager2D* hud = world ? world->getUI2D() : nullptr) hud->resetFinished();
}

const engine::Vector3 cHomePanFrom{-26.0f, 0.0f, 5.0f};
const engine::Vector3 cHomePanTo{7.0f, 0.0f, 17.0f};
constexpr float cHomePanSeconds = 10.0f;
// A mask, not a bit number: 1 shifted by 10 is 1024. The shift is done in 64 bits, so higher bits
// would work the same way.
constexpr std::uint64_t cHomeSeen = std::uint64_t{1} << 10;

}  // namespace

// Kinds that follow the ball, place markers, move a camera or ask a question have their own
// sequence. A new kind needs a case here or a list in plainSteps, or it ends at once.
engine::Sequence UIManagerHint::sequenceFor(HintType kind) {
    switch (kind) {
        case HintType::Tutorial_Shot: return seq_Shot();
        case HintType::Tutorial_Fruits: return seq_Fruits();
        case HintType::Tutorial_Home: return seq_Home();
        case HintType::Boss_Hawk_Defeat: return seq_HawkDefeat();
        case HintType::Boss_Shou_First: return seq_ShouFirst();
        default: return seq_Plain(kind);
    }
}

engine::Sequence UIManagerHint::seq_Plain(HintType kind) {
    for (const Step& step : plainSteps(kind)) {
        switch (step.op) {
            case Step::Talk: co_await talkAndWait(step.value); break;
            case Step::Show: setHintActive(step.value, true); break;
            case Step::Hide: setHintActive(step.value, false); break;
            case Step::Close: closeTalk(); break;
            case Step::WaitIdle:
                co_await engine::wait::until([this] {
                    // Without a world or a HUD there is nothing to wait for, so the step passes
                    // instead of holding the hint forever.
                    const UIManager2D* hud = mWorld ? mWorld->getUI2D() : nullptr;
                    return !hud || hud->isState(UIState::Idle);
                });
                break;
        }
    }
}

// Watches the player's real shot; a charge let go without one starts over.
engine::Sequence UIManagerHint::seq_Shot() {
    if (engine::SceneObject* hint = hintObject(0)) {
        if (engine::Transform* hand = hint->transform().find("CursorHand")) hand->sceneObject().setActive(false);
    }
    // The ball is fetched anew on each call, because it can go away while the sequence is
    // suspended. A missing one reads as Invalid, which ends both state waits below.
    auto state = [this] {
        const Rumblet* current = ball();
        return current ? current->getCharaState() : CharaState::Invalid;
    };
    for (;;) {
        // A player who is already charging skips the opening message and goes straight to message
        // 10002.
        if (state() == CharaState::Idle) {
            say(10001);
            co_await engine::wait::seconds(0.5f);
            setHintActive(0, true);
            while (!tapped()) co_await engine::wait::frame();
            playSelect();
            setHintActive(0, false);
            closeTalk();
        }
        co_await engine::wait::until([&state] { return state() == CharaState::Charge || state() == CharaState::Invalid; });
        say(10002);
        setHintActive(1, true);
        // Moving between Charge and Aim keeps the hint up. Once the state has left both, the order
        // of the enum decides: a state above Charge ends the loop as a shot, a lower one other
        // than Invalid goes round again.
        co_await engine::wait::until([&state] { return state() != CharaState::Charge && state() != CharaState::Aim; });
        setHintActive(1, false);
        closeTalk();
        // Without a ball there is no shot to wait for.
        if (state() > CharaState::Charge || state() == CharaState::Invalid) break;
    }
    co_await engine::wait::frame();
}

engine::Sequence UIManagerHint::seq_Fruits() {
    engine::SceneObject* window = hintObject(2);
    // With no window or no label, text is null and write does nothing, but both taps are still
    // waited for.
    engine::TextLabel* text =
        window ? GameUtility::findComponent<engine::TextLabel>(window->transform(), "TempWindow/SubText") : nullptr;
    auto write = [text](int messageId) {
        if (text) text->setText(UIMessages::getMessage(messageId));
    };
    setHintActive(2, true);
    write(10003);
    setHintActive(3, true);
    co_await engine::wait::until([this] { return tapped(); });
    playSelect();
    // One frame passes between the two taps; otherwise the next wait could accept the same tap and
    // skip message 10004.
    co_await engine::wait::frame();
    setHintActive(3, false);
    setHintActive(4, true);
    if (engine::SceneObject* marks = hintObject(4)) {
        engine::Transform* circle = marks->transform().find("Circle");
        engine::Transform* apple = marks->transform().find("Apple");
        const engine::SceneObject* target = sceneObject().manager().findObject("TargetApple");
        const Rumblet* current = ball();
        // Empty when the apple or the ball is missing, or when appleRingPosition gives no place.
        // With a position, Circle moves there and Apple is hidden; without one, Circle is hidden
        // and Apple is left as it is.
        const std::optional<engine::Vector2> ring =
            target && current ? appleRingPosition(current->world2UIPos(target->transform().position())) : std::nullopt;
        if (ring && circle) {
            circle->setLocalPosition({ring->x, ring->y, 0.0f});
            if (apple) apple->sceneObject().setActive(false);
        } else if (circle) {
            circle->sceneObject().setActive(false);
        }
    }
    write(10004);
    co_await engine::wait::until([this] { return tapped(); });
    playSelect();
    co_await engine::wait::frame();
    setHintActive(2, false);
    setHintActive(4, false);
}

// The ball is held while the player reads. The camera pan and the messages run side by side, so
// quick taps can finish before the ten seconds are up and slow reading can outlast them.
engine::Sequence UIManagerHint::seq_Home() {
    if (Rumblet* current = ball()) {
        current->setFreeze(true);
        current->fixRigidBody();
    }
    const engine::SequenceHandle pan = startSequence(panCamera(cHomePanFrom, cHomePanTo, cHomePanSeconds), "panCamera");
    for (int message : {10016, 10017, 10018, 10019}) co_await talkAndWait(message);
    closeTalk();
    // Set first, so the ball launches instead of asking for this hint again.
    SequenceData::GetInstance().setProgress(cHomeSeen);
    // Fetched again, since the ball frozen at the start may be gone after four waits.
    if (Rumblet* current = ball()) current->startHomeStage();
    co_await engine::wait::seconds(0.5f);
    // A pan still under way is cut off here, half a second after the ball was sent off, so it does
    // not go on moving the camera.
    stopSequence(pan);
}

engine::Sequence UIManagerHint::seq_HawkDefeat() {
    // The hawk's object may already be gone after its defeat.
    showBossScene<BossHawk>(sceneObject().manager(), mWorld.get(), "BossHawk", &BossHawk::enableEventCamera2);
    co_await engine::wait::seconds(2.0f);
    co_await talkAndWait(16002);
    closeTalk();
}

engine::Sequence UIManagerHint::seq_ShouFirst() {
    showBossScene<BossShou>(sceneObject().manager(), mWorld.get(), "BossShou", &BossShou::enableEventCamera);
    co_await engine::wait::seconds(1.0f);
    for (int message : {16100, 16101, 16102}) co_await talkAndWait(message);
    static constexpr std::array<std::int32_t, 2> cAnswers{16104, 16105};
    // The choice is not used: either answer leads to the same three messages and the same new
    // member.
    co_await askAndWait(16103, cAnswers);
    for (int message : {16106, 16107, 16108}) co_await talkAndWait(message);
    SequenceData::GetInstance().addNewMember(RumbletID::Shou);
    closeTalk();
}

}  // namespace tw
