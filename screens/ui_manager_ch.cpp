/*
 * Places, turns and switches the markers around the ball as callers dictate, with no update loop
 * of its own. awake binds the objects under the root and makes the blob shadow; start makes the
 * aiming plane and the arrows, then hides what should not show yet. Most setters use the holders
 * made in awake without a null check, so they may run only after it. Two markers also end by
 * themselves: the skill arrow through a timer, the fire circle through a sequence that follows the
 * ball. Both keep a handle so that a newer call can stop the older run.
 */
#include "screens/ui_manager_ch.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/projector.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_utility.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tw {
namespace {

using engine::Vector2;
using engine::Vector3;

// Degrees per radian, for the results of std::atan2.
constexpr float cDegrees = 57.29578f;
// Where clearArrows parks the arrows it hides.
const Vector3 cArrowAway{-1000.0f, 0.0f, 0.0f};
constexpr int cPlacedChains = 5;  // the sixth link stays hidden
// Distance between neighbouring links, as a share of the whole drag.
constexpr float cChainStep = 0.28f;
// Half of a 640 by 1136 reference screen, measured from its centre.
constexpr float cHalfRefWidth = 320.0f;
constexpr float cHalfRefHeight = 568.0f;

void info(std::string_view what) { engine::Log::info("[UIManagerCH] " + std::string(what)); }

// Switches a marker and says so, only when it changes.
void setShown(ObjectHolder& holder, bool shown, std::string_view name) {
    // Callers may repeat the same state every frame without filling the log.
    if (holder.isActive() == shown) return;
    holder.setActive(shown);
    info(std::string(name) + (shown ? " shown" : " hidden"));
}

}  // namespace

UIManagerCH::UIManagerCH() = default;
UIManagerCH::~UIManagerCH() = default;

// Names the three template fields for the registrar. Each may stay null: awake and start then
// leave out what it would have made.
void UIManagerCH::describe(engine::FieldRegistrar<UIManagerCH>& r) {
    r.field("pfRumbletPlane", &UIManagerCH::pfRumbletPlane)
        .field("pfForecastArrow", &UIManagerCH::pfForecastArrow)
        .field("pfBlobShadow", &UIManagerCH::pfBlobShadow);
}

void UIManagerCH::awake() {
    engine::Physics::ignoreLayerCollision(cBallLayer, cPlaneLayer);
    engine::Transform& root = transform();
    mCanvas = std::make_unique<ObjectHolder>("Canvas", root);
    const engine::Transform* canvas = mCanvas->getTransform();
    // One of the two forms is made in either case, because the pull methods use mPulling without a
    // null check.
    mPulling = canvas ? std::make_unique<UIElement>(*canvas, "Pulling") : std::make_unique<UIElement>(root, "Canvas/Pulling");
    // Made here and not in start, so the shadow's size and position can be set as soon as awake
    // has run.
    if (pfBlobShadow) mShadow = sceneObject().manager().instantiate(*pfBlobShadow, {.parent = &root});
    if (mShadow) mShadowProjector = mShadow->getComponent<engine::Projector>();
    if (!mShadowProjector) engine::Log::warning("[UIManagerCH] no projector in pfBlobShadow: no blob shadow");
    mWing = std::make_unique<ObjectHolder>("Wing", root);
    mSkillArrow = std::make_unique<ObjectHolder>("SkillArrow", root);
    mParachute = std::make_unique<ObjectHolder>("Parachute", root);
    mFireCircle = std::make_unique<ObjectHolder>("EffectFireCircle", root);
    // The two halves are kept apart from their parent because showSkillFireCircle moves each one
    // sideways by the radius.
    if (engine::Transform* fire = mFireCircle->getTransform()) {
        if (engine::Transform* a = fire->find("FireA")) mFireA = &a->sceneObject();
        if (engine::Transform* b = fire->find("FireB")) mFireB = &b->sceneObject();
    }
    mCanvas4Skill = std::make_unique<ObjectHolder>("Canvas4Skill", root);
    mStarTarget = std::make_unique<UIElement>(root, "Canvas4Skill/StarTarget");
    mStarTarget->bindChild("Circle");
    mEventObjTarget = std::make_unique<UIElement>(root, "Canvas4Skill/EventObjTarget");
    mEventObjTarget->bindChild("Circle");
    // Ours, kept across scenes with the overlay; another scene's is found by name.
    if (engine::Transform* pull = root.find("CanvasPull")) mCanvasPull = &pull->sceneObject();
    if (mCanvasPull) bindCanvasPull();
    // Hidden from the start, so the first hide is no news.
    mStarTarget->setActive(false);
    mEventObjTarget->setActive(false);
}

// Every drag call goes through here, so a CanvasPull that appears later is picked up at the next
// call.
engine::SceneObject* UIManagerCH::canvasPull() {
    if (mCanvasPull) return mCanvasPull.get();
    mCanvasPull = sceneObject().manager().findObject("CanvasPull");
    if (!mCanvasPull) {
        // Drag calls can come every frame; the flag keeps this to one line until a CanvasPull is
        // found, and a later loss is then reported again.
        if (!mWarnedNoCanvasPull) engine::Log::warning("[UIManagerCH] no CanvasPull: the drag display is skipped");
        mWarnedNoCanvasPull = true;
        return nullptr;
    }
    mWarnedNoCanvasPull = false;
    bindCanvasPull();
    return mCanvasPull.get();
}

// Takes all parts from the current mCanvasPull. It must run whenever that reference changes, or
// the circle, arrow and links would still be those of the former one.
void UIManagerCH::bindCanvasPull() {
    const engine::Transform& pull = mCanvasPull->transform();
    mPullCircle = GameUtility::findComponent<engine::RectTransform>(pull, "PullCircle");
    mPullArrow = GameUtility::findComponent<engine::RectTransform>(pull, "PullArrow");
    for (int i = 0; i < cPullChainNum; ++i) {
        mPullChains[i] = GameUtility::findComponent<engine::RectTransform>(pull, engine::format("PullChain{0:00}", i));
    }
    // setPullCircle places links 0 to 4 only, so link 5 would otherwise stay visible wherever the
    // scene put it.
    if (engine::RectTransform* last = mPullChains[cPullChainNum - 1].get()) last->sceneObject().setActive(false);
}

void UIManagerCH::start() {
    engine::SceneManager& scenes = sceneObject().manager();
    engine::Transform& root = transform();
    // isInitiated() reads this reference, so without a plane it stays false.
    if (pfRumbletPlane) mRumbletPlane = scenes.instantiate(*pfRumbletPlane, {.parent = &root});
    if (mRumbletPlane) {
        mRumbletPlane->setActive(false);
    } else {
        engine::Log::warning("[UIManagerCH] no pfRumbletPlane: no aiming plane, no forecast arrows");
    }
    for (auto& slot : mForecastArrows) {
        engine::SceneObject* arrow = pfForecastArrow ? scenes.instantiate(*pfForecastArrow, {.parent = &root}) : nullptr;
        // The first failure ends the loop and leaves the other slots null; setArrow, getArrow and
        // clearArrows all accept a null slot.
        if (!arrow) break;
        slot = std::make_unique<ObjectHolder>(*arrow);
        slot->setActive(false);
    }
    mPulling->setActive(false);
    // Uses the reference directly, since canvasPull() would search the scene and might warn before
    // any drag has begun.
    if (mCanvasPull) mCanvasPull->setActive(false);
    mSkillArrow->setActive(false);
    mWing->setActive(false);
    mParachute->setActive(false);
    mFireCircle->setActive(false);
}

// Each style switches its own display only: hiding the ground pull leaves a visible drag pull as
// it is, and the other way round.
void UIManagerCH::setPullingVisible(bool visible, bool groundStyle) {
    if (groundStyle) {
        if (mPulling->isActive() != visible) info(visible ? "ground pull shown" : "ground pull hidden");
        mPulling->setActive(visible);
        return;
    }
    engine::SceneObject* pull = canvasPull();
    // activeSelf is the object's own switch. Under an inactive parent it can already be true, and
    // then nothing is switched or logged.
    if (!pull || pull->activeSelf() == visible) return;
    pull->setActive(visible);
    info(visible ? "drag pull shown" : "drag pull hidden");
}

bool UIManagerCH::isPullingVisible() const {
    // Does not search for CanvasPull, so one in the scene counts only after a drag call has bound
    // it.
    return mPulling->isActive() || (mCanvasPull && mCanvasPull->activeInHierarchy());
}

void UIManagerCH::setPullingPos(Vector3 from, Vector3 to, float radius) {
    const Vector3 v = to - from;
    // Length on the ground plane; a height difference between the two points is ignored.
    const float reach = std::sqrt(v.x * v.x + v.z * v.z);
    mCanvas->setPosition(from);
    if (!mPulling->isActive()) setPullingVisible(true, true);
    // 0 degrees lies along world +x and 90 along +z. A pull from the origin to (3, 0, 4) has a
    // reach of 5 and turns the strip by about 53 degrees.
    mPulling->setRotation(std::atan2(v.z, v.x) * cDegrees);
    mPulling->setLocalPosition({0.0f, 0.0f, 32.0f * radius - 1.0f});
    // The floor of 1 keeps a short pull readable: a reach of 0.2 still gives a width of 180, a
    // reach of 5 gives 460.
    mPulling->setSize({110.0f + 70.0f * std::max(1.0f, reach), 223.0f});
}

void UIManagerCH::setPullCircle(Vector2 current, Vector2 press, float angle) {
    engine::SceneObject* pull = canvasPull();
    if (!pull) return;
    // Points from the press to the finger, so the links and the arrow carry on past the finger in
    // the direction of the drag.
    const Vector2 d = current - press;
    if (!pull->activeInHierarchy()) setPullingVisible(true, false);
    if (engine::RectTransform* circle = mPullCircle.get()) circle->setAnchoredPosition(press);
    for (int i = 0; i < cPlacedChains; ++i) {
        if (engine::RectTransform* link = mPullChains[i].get()) {
            // Link 2 sits on the finger, with two links on either side. With the press at (0, 0)
            // and the finger at (0, 100) the links stand at y 44, 72, 100, 128 and 156, and the
            // arrow below goes to y 200.
            link->setAnchoredPosition(current + d * (cChainStep * static_cast<float>(i - 2)));
        }
    }
    if (engine::RectTransform* arrow = mPullArrow.get()) {
        arrow->setAnchoredPosition(current + d);
        arrow->setRotationZ(-90.0f - angle);
    }
}

// Shows and moves one arrow and leaves the others alone. Before a forecast with fewer arrows,
// clearArrows has to run, or the surplus ones stay visible.
void UIManagerCH::setArrow(int index, Vector3 position, engine::Quaternion rotation) {
    if (index < 0 || index >= cArrowNum || !mForecastArrows[index]) return;
    ObjectHolder& arrow = *mForecastArrows[index];
    arrow.setActive(true);
    arrow.setPosRot(position, rotation);
}

void UIManagerCH::clearArrows() {
    for (const auto& arrow : mForecastArrows) {
        if (!arrow) continue;
        // Moved as well as hidden, so getArrow reports a cleared arrow as not visible at x -1000.
        if (engine::Transform* t = arrow->getTransform()) t->setPosition(cArrowAway);
        arrow->setActive(false);
    }
}

UIManagerCH::Arrow UIManagerCH::getArrow(int index) const {
    const ObjectHolder* arrow = index >= 0 && index < cArrowNum ? mForecastArrows[index].get() : nullptr;
    const engine::Transform* t = arrow ? arrow->getTransform() : nullptr;
    // An index out of range and an empty slot both read as a hidden arrow at the origin.
    if (!t) return {};
    return {arrow->isActive(), t->position(), t->rotation()};
}

void UIManagerCH::showRumbletPlane(Vector3 position) {
    if (!mRumbletPlane) return;
    mRumbletPlane->setActive(true);
    mRumbletPlane->transform().setPosition(position);
}

void UIManagerCH::hideRumbletPlane() {
    if (mRumbletPlane) mRumbletPlane->setActive(false);
}

void UIManagerCH::setShadowSize(float size) {
    if (engine::Projector* projector = mShadowProjector.get()) projector->setOrthographicSize(size);
}

float UIManagerCH::getShadowSize() const {
    const engine::Projector* projector = mShadowProjector.get();
    // 0 means that there is no projector, unless a caller has set that size itself.
    return projector ? projector->orthographicSize() : 0.0f;
}

void UIManagerCH::updateBlobShadow(Vector3 position) {
    if (mShadow) mShadow->transform().setPosition(position);
}

Vector3 UIManagerCH::getShadowPos() const { return mShadow ? mShadow->transform().position() : Vector3(0.0f); }

void UIManagerCH::showSkillArrow(Vector3 position, engine::Quaternion rotation, float distance, float seconds) {
    // The rotation's forward axis is +z. From the origin, unrotated, a distance of 4 puts the
    // arrow at (0, 0, 5).
    const Vector3 point = position + engine::rotate(rotation, Vector3(0.0f, 0.0f, 1.0f)) * (distance + 1.0f);
    setShown(*mSkillArrow, true, "skill arrow");
    mSkillArrow->setPosRot(point, rotation);
    // An older timer must not hide this newer arrow.
    stopSequence(mSkillArrowTimer);
    mSkillArrowTimer = startSequence(GameUtility::invokeAfter(*this, [this] { hideSkillArrow(); }, seconds), "hideSkillArrow");
}

void UIManagerCH::hideSkillArrow() { setShown(*mSkillArrow, false, "skill arrow"); }

void UIManagerCH::setWingVisible(bool visible, const Rumblet& ball) {
    setShown(*mWing, visible, "wing");
    // The scale follows the radius only here, even when hiding. updateWingPos leaves it alone, so
    // a ball that changes size needs another call to this method.
    if (engine::Transform* wing = mWing->getTransform()) wing->setLocalScale(ball.getRadius());
}

void UIManagerCH::updateWingPos(const Rumblet& ball) { mWing->setPosRot(ball.getPos(), ball.getRot()); }

void UIManagerCH::showSkillParachute(Vector3 position, engine::Quaternion rotation) {
    setShown(*mParachute, true, "parachute");
    mParachute->setPosRot(position, rotation);
}

void UIManagerCH::hideSkillParachute() { setShown(*mParachute, false, "parachute"); }

void UIManagerCH::showSkillFireCircle(Rumblet& ball, float radius) {
    setShown(*mFireCircle, true, "fire circle");
    // The halves stand on opposite sides of the centre, at +radius and -radius on local x.
    if (mFireA) UIUtility::setLocalX(mFireA->transform(), radius);
    if (mFireB) UIUtility::setLocalX(mFireB->transform(), -radius);
    // Without this the older run would hide the circle at its own end: after a second call at 2 s,
    // already at 3 s instead of 5 s.
    stopSequence(mFireCircleFollow);
    mFireCircleFollow = startSequence(seq_FollowFireCircle(&ball), "seq_FollowFireCircle");
}

UIManagerCH::SkillMarker UIManagerCH::markerOf(const ObjectHolder& holder, float size) {
    const engine::Transform* t = holder.getTransform();
    if (!t) return {};
    return {.visible = holder.isActive(), .position = t->position(), .rotation = t->rotation(), .size = size};
}

UIManagerCH::SkillMarker UIManagerCH::getWing() const {
    // The scale is uniform, so x alone gives back the radius set by setWingVisible. The null tests
    // allow a call before awake.
    const engine::Transform* wing = mWing ? mWing->getTransform() : nullptr;
    return mWing ? markerOf(*mWing, wing ? wing->localScale().x : 0.0f) : SkillMarker{};
}

UIManagerCH::SkillMarker UIManagerCH::getParachute() const { return mParachute ? markerOf(*mParachute, 0.0f) : SkillMarker{}; }

UIManagerCH::SkillMarker UIManagerCH::getSkillArrow() const { return mSkillArrow ? markerOf(*mSkillArrow, 0.0f) : SkillMarker{}; }

UIManagerCH::SkillMarker UIManagerCH::getFireCircle() const {
    // FireA stands on the positive side, so its local x is the radius itself.
    const float radius = mFireA ? mFireA->transform().localPosition().x : 0.0f;
    return mFireCircle ? markerOf(*mFireCircle, radius) : SkillMarker{};
}

engine::Sequence UIManagerCH::seq_FollowFireCircle(engine::Ref<Rumblet> ball) {
    const float endTime = engine::Time::time() + cFireCircleSeconds;
    // Ends when the time is up or the ball is gone. Both ways lead to the hide after the loop, so
    // no circle stays behind without a ball.
    while (endTime > engine::Time::time() && ball) {
        mFireCircle->setPosition(ball->getPos());
        co_await engine::wait::frame();
    }
    setShown(*mFireCircle, false, "fire circle");
}

namespace {

// The border of the reference screen counts as on it.
bool isOffScreen(Vector2 p) {
    return p.y < -cHalfRefHeight || p.y > cHalfRefHeight || p.x > cHalfRefWidth || p.x < -cHalfRefWidth;
}

}  // namespace

void UIManagerCH::updateStarTarget(float x, float y) {
    mStarPoint = {x, y};
    if (!isOffScreen(mStarPoint)) {
        hideStarTarget();
        return;
    }
    showStarTarget();
    // Placed on each call while the point is off screen, since the direction can change without
    // the marker being switched.
    placeEdgeMarker(*mStarTarget, mStarPoint);
}

void UIManagerCH::updateEventObjTarget(float x, float y) {
    if (!isOffScreen({x, y})) {
        hideEventObjTarget();
        return;
    }
    showEventObjTarget();
    placeEdgeMarker(*mEventObjTarget, {x, y});
}

// On a rounded rectangle 220 units above and below the centre, whose sides
// stand 120 units inside the screen's when the canvas fits its height.
void UIManagerCH::placeEdgeMarker(UIElement& marker, Vector2 p) {
    // Converted to float before the division below, where integers would turn 640 / 1136 into 0.
    const float width = static_cast<float>(engine::Input::screenWidth());
    const float height = static_cast<float>(engine::Input::screenHeight());
    const float a = std::atan2(p.y, p.x);
    // Width over height times 568 is half the canvas width in UI units: a 640 by 1136 screen gives
    // 320, less 120 makes 200.
    const Vector2 q = GameUtility::getRoundRectPoint(a, 80.0f, width / height * 1136.0f * 0.5f - 120.0f, 220.0f);
    // Only the child turns; the marker itself just moves. A point straight below has an angle of
    // -90 degrees and leaves the child unrotated, one to the right turns it by 90.
    if (marker.mChild) marker.mChild->setRotation(a * cDegrees + 90.0f);
    marker.setPosition(q);
}

void UIManagerCH::hideSkillUI() {
    hideStarTarget();
    hideEventObjTarget();
}

namespace {

// Switched only when its recorded state changes.
void setMarkerShown(UIElement& marker, bool shown, std::string_view name) {
    if (marker.isActive() == shown) return;
    marker.setActive(shown);
    info(std::string(name) + (shown ? " shown" : " hidden"));
}

}  // namespace

// The update methods call these each time they get a point; setMarkerShown drops the repeats.
void UIManagerCH::hideStarTarget() { setMarkerShown(*mStarTarget, false, "star marker"); }
void UIManagerCH::showStarTarget() { setMarkerShown(*mStarTarget, true, "star marker"); }
void UIManagerCH::hideEventObjTarget() { setMarkerShown(*mEventObjTarget, false, "event marker"); }
void UIManagerCH::showEventObjTarget() { setMarkerShown(*mEventObjTarget, true, "event marker"); }

}  // namespace tw
