/*
 * Binds the photo layout, builds member models and their decor on demand, and swaps the view
 * between the game and the photo camera. awake looks the scene objects up once; invoke switches
 * them on, runs resetView and then showMember for the selected member; finish switches them off
 * and shows the ball again. Models and decor are cached per member index beside the ID they were
 * built from, so showing a member again rebuilds only what has changed. resetView has to run
 * before showMember, because it places the pivot whose position the models take.
 */
#include "screens/ui_snapshot.h"

#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "screens/format_utility.h"
#include "screens/snapshot_utility.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

constexpr int cFilterNameMessage = 3100;  // + the filter
constexpr float cBackHatTilt = -80.0f;     // degrees about x
constexpr float cGroundRise = 1.0f;        // the ground ray starts this far above the model
constexpr float cGroundReach = 3.0f;
constexpr std::uint32_t cGroundMask = 1u << 9;
// Moving the blob shadow this far away takes it out of the picture.
constexpr engine::Vector3 cHiddenShadow{-9999.0f, 0.0f, 0.0f};

void setShown(const engine::Ref<UIButtonEX>& button, bool shown) {
    if (button) button->setActive(shown);
}

// showMember runs this on the model before any decor hangs on it, so a decor copy needs a call of
// its own.
void castShadows(engine::SceneObject& object) {
    for (engine::Renderer* renderer : object.getComponentsInChildren<engine::Renderer>(true)) {
        renderer->setCastShadows(true);
    }
}

}  // namespace

// The collection gets one slot per filter value, so the enum value serves as the index. The ID
// arrays are filled because their zero default need not be Invalid, and -1 stands for a button
// without a member.
UISnapshot::UISnapshot() : FilterCollection(static_cast<std::size_t>(PhotoFilter::Max)) {
    mCharaIDs.fill(RumbletID::Invalid);
    mDecorIDs.fill(DecorID::Invalid);
    mCharaMembers.fill(-1);
}

UISnapshot::~UISnapshot() = default;

void UISnapshot::describe(engine::FieldRegistrar<UISnapshot>& r) {
    r.field("FilterCollection", &UISnapshot::FilterCollection);
}

engine::TextureHandle UISnapshot::getCurrentFilterLUT() const {
    const auto index = static_cast<std::size_t>(mFilter);
    // The collection is a described field, so its size is checked rather than assumed. A value
    // past the end gives null, as does a negative one, which the cast turns into a huge index.
    return index < FilterCollection.size() ? FilterCollection[index] : nullptr;
}

void UISnapshot::awake() {
    engine::Transform& self = transform();
    mUIRoot.emplace("UISnapshot", self);
    engine::Transform* root = mUIRoot->getTransform();
    mCameraBase.emplace("CameraBase", self);
    mRumbletsBase.emplace("RumbletsBase", self);
    if (engine::Transform* base = mCameraBase->getTransform()) {
        if (engine::Transform* camera = base->find("Camera")) {
            mCameraTransform = &camera->sceneObject();
            mCamera = camera->sceneObject().getComponent<engine::Camera>();
            mColorEffect = camera->sceneObject().getComponent<engine::ColorGradingEffect>();
        }
    }
    if (!mCamera) engine::Log::warning("[UISnapshot] no CameraBase/Camera with a camera: nothing to pose under");
    if (!root) {
        engine::Log::warning("[UISnapshot] no layout UISnapshot under " + sceneObject().name() + ": it never opens");
        // Leaves mCharaAdd, mFilterName and the icon elements null. invoke and finish therefore
        // test for the layout before they touch any of these.
        return;
    }
    const auto button = [root](const char* path) { return GameUtility::findComponent<UIButtonEX>(*root, path); };
    mShotButton = button("Footer/ShotButton");
    mCharaButton = button("Footer/CharaButton");
    mFilterButton = button("Header/FilterButton");
    if (engine::Transform* bar = root->find("Footer/Zoombar")) mZoomBar = &bar->sceneObject();
    mZoomButton = button("Footer/Zoombar/ZoomButton");
    mResetButton = button("Header/ResetButton");
    mBackButton = button("BackButton");
    mCharaAdd = std::make_unique<UIControllerElement>(*root, "Footer/CharaAdd");
    for (int j = 0; j < cPanelButtonNum; ++j) {
        // Button 0 is looked up as Chara00 and button 3 as Chara03, each with its Icon child.
        const std::string name = FormatUtility::format("Footer/CharaAdd/Chara{0:00}", j);
        mCharaButtons[std::size_t(j)] = button(name.c_str());
        mCharaIcons[std::size_t(j)] = std::make_unique<UIElement>(*root, name + "/Icon");
    }
    mFilterName = std::make_unique<UIControllerElement>(*root, "Header/FilterName");
    if (engine::Transform* flash = root->find("Flash")) mFlash = &flash->sceneObject();
    mRotateButton = button("RotateButton");
    mMoveButton = button("MoveButton");
    mUIRoot->setActive(false);
    mCameraBase->setActive(false);
}

void UISnapshot::start() {
    // Both refs are null when awake found no layout, and setShown skips them.
    setShown(mRotateButton, false);
    setShown(mMoveButton, false);
}

void UISnapshot::invoke(World& world) {
    if (!mUIRoot || !mUIRoot->getTransform()) {
        engine::Log::warning("[UISnapshot] no layout to open: it closes at once");
        return;
    }
    mUIRoot->setActive(true);
    mCameraBase->setActive(true);
    mRumbletsBase->setActive(true);
    if (engine::SceneObject* flash = mFlash.get()) flash->setActive(false);
    // Runs before anything is placed, since the models base and the selected model below both take
    // the pivot's position.
    resetView(world);

    mCanvasBG = GameUtility::findComponent<engine::Canvas>(sceneObject().manager(), "UIRootBG");
    // The background canvas is drawn through the photo camera while the screen is open; finish
    // hands it to the ball's camera.
    if (engine::Canvas* canvas = mCanvasBG.get()) canvas->setWorldCamera(mCameraTransform.get());

    const SequenceData* data = world.getSequenceData();
    const RumbletManager* models = world.getRumbletManager();
    const int selected = data ? data->getLastSelected() : 0;
    std::string panel;
    int j = 0;
    // a walks the members and j the buttons, and the selected member is skipped without using up a
    // button. With member 2 selected, members 0, 1, 3 and 4 go to buttons 0, 1, 2 and 3. Should
    // the selection match no member, the bound on j stops the loop after four.
    for (int a = 0; a < cMemberNum && j < cPanelButtonNum; ++a) {
        if (a == selected) continue;
        const RumbletID id = data ? data->getMemberID(a) : RumbletID::Invalid;
        UIButtonEX* slot = mCharaButtons[std::size_t(j)].get();
        // An empty member hides its button but still uses it up, so later members keep their
        // places on the panel.
        if (id == RumbletID::Invalid) {
            if (slot) slot->setActive(false);
        } else {
            const engine::Sprite sprite = models ? models->getRumbletSprite(id) : engine::Sprite{};
            if (slot) {
                slot->setActive(true);
                slot->setSprite(sprite);
            }
            // awake creates an element for each icon path whether or not the layout has it, so the
            // test is on its rect and not on the pointer.
            if (mCharaIcons[std::size_t(j)]->getRect()) mCharaIcons[std::size_t(j)]->setSprite(sprite);
            mCharaMembers[std::size_t(j)] = a;
            panel += " " + std::string(enumName(id));
        }
        ++j;
    }
    if (engine::Transform* base = mCameraBase->getTransform()) {
        if (engine::Transform* members = mRumbletsBase->getTransform()) members->setPosition(base->position());
    }
    // isFirst keeps the selected member at the ball's own position instead of dropping it to the
    // ground.
    showMember(selected, world, true);
    // The posed model stands exactly where the ball is, so the ball and its shadow are taken out
    // of view until the screen closes.
    if (Rumblet* ball = world.getRumblet()) ball->setVisible(false);
    if (UIManagerCH* ch = world.getUICH()) ch->updateBlobShadow(cHiddenShadow);
    mIsCharaSelect = false;
    mIsShooting = false;
    engine::Log::info("[UISnapshot] opened; members to add:" + (panel.empty() ? std::string(" none") : panel));
}

void UISnapshot::resetView(World& world) {
    mYaw = cDefaultYaw;
    mPitch = cDefaultPitch;
    const Rumblet* ball = world.getRumblet();
    const engine::Vector3 centre = ball ? ball->getPos() : engine::Vector3(0.0f);
    // The pivot sits on the ball and the camera hangs below it at mCameraOffset, so turning the
    // pivot makes the camera orbit the ball.
    mCameraBase->setPos(centre);
    mCameraBase->setRotation(SnapshotUtility::pivotRotation(mPitch, mYaw));
    // Zoom is the camera's local z, so it restarts from the offset, -5 by default, which lies
    // within cZoomMin and cZoomMax.
    mZoom = mCameraOffset.z;
    if (engine::SceneObject* camera = mCameraTransform.get()) camera->transform().setLocalPosition(mCameraOffset);
    // Clears any leftover glide, so the updateCamera call at the end only applies the default
    // angles and does not drift.
    mPanSpeed = engine::Vector2(0.0f);
    mOrbitSpeed = engine::Vector2(0.0f);
    // Members added earlier are hidden but not destroyed, so showMember can bring them back
    // without a rebuild.
    for (const engine::Ref<engine::SceneObject>& model : mCharaModels) {
        if (engine::SceneObject* m = model.get()) m->setActive(false);
    }
    const SequenceData* data = world.getSequenceData();
    const int selected = data ? data->getLastSelected() : 0;
    if (selected >= 0 && selected < cMemberNum) {
        // Null until showMember has built this member, as on the first opening; invoke calls
        // showMember right afterwards.
        if (engine::SceneObject* model = mCharaModels[std::size_t(selected)].get()) {
            model->setActive(true);
            model->transform().setPositionAndRotation(centre, ball ? ball->getRot() : engine::Quaternion());
        }
    }
    // The filter itself is not reset: this applies the current one again and shows its name.
    adjustFilter();
    updateCamera();
}

// Puts one member in the picture, building its model or decor only when the ID differs from the
// cached one. Missing data, an index outside 0 to 4 and an empty member all return without any
// change.
void UISnapshot::showMember(int m, World& world, bool isFirst) {
    const SequenceData* data = world.getSequenceData();
    if (!data || m < 0 || m >= cMemberNum) return;
    const RumbletID c = data->getMemberID(m);
    if (c == RumbletID::Invalid) return;
    RumbletManager* models = world.getRumbletManager();
    const auto index = std::size_t(m);
    if (mCharaIDs[index] != c) {
        if (engine::SceneObject* old = mCharaModels[index].get()) sceneObject().manager().destroy(*old);
        mCharaModels[index] = nullptr;
        // The decor hung under the old model, so its record is cleared too. Otherwise an unchanged
        // decor ID would match below and the new model would stay bare.
        mDecorIDs[index] = DecorID::Invalid;
        mDecorModels[index] = nullptr;
        // Without a model the member stays unbuilt, so the next showing tries again.
        mCharaIDs[index] = RumbletID::Invalid;
        engine::Transform* parent = mRumbletsBase->getTransform();
        engine::SceneObject* model = models && parent ? models->createPureRumblet(c, *parent) : nullptr;
        if (model) {
            mCharaIDs[index] = c;
            mCharaModels[index] = model;
            castShadows(*model);
            model->setLayer(cPhotoRumbletLayer);
        }
    }
    engine::SceneObject* model = mCharaModels[index].get();
    if (!model) {
        engine::Log::warning("[UISnapshot] no model of " + std::string(enumName(c)) + " is loaded: it stays out");
        return;
    }
    const engine::Transform* base = mCameraBase->getTransform();
    const Rumblet* ball = world.getRumblet();
    // Applies to cached models as well, so a member shown again returns to the pivot before any
    // drop to the ground.
    model->transform().setPositionAndRotation(base ? base->position() : engine::Vector3(0.0f),
                                              ball ? ball->getRot() : engine::Quaternion());
    model->setActive(true);

    // The model scale of a ball size is its radius.
    const float s = CharaRecord::getRadius(RumbletManager::GetData(c).size);
    const DecorID d = data->getDecorID(m);
    if (mDecorIDs[index] != d) {
        if (engine::SceneObject* old = mDecorModels[index].get()) sceneObject().manager().destroy(*old);
        mDecorModels[index] = nullptr;
        // Recorded whether or not a copy can be made, so a decor without a template is not looked
        // up again until the member's decor or model changes.
        mDecorIDs[index] = d;
        const engine::Template* decor = d != DecorID::Invalid && models ? models->getDecorObj(d) : nullptr;
        engine::SceneObject* copy =
            decor ? sceneObject().manager().instantiate(*decor, {.parent = &model->transform()}) : nullptr;
        if (copy) {
            mDecorModels[index] = copy;
            castShadows(*copy);
            copy->transform().setLocalScale(s);
            // Only this pairing of model and decor is tilted; every other decor keeps the rotation
            // it was instantiated with.
            if (RumbletManager::IsBackHat(c) && RumbletManager::IsHat(d)) {
                copy->transform().setLocalRotation(engine::angleAxis(cBackHatTilt, {1.0f, 0.0f, 0.0f}));
            }
        }
    }
    // An added member is set down on the ground. The ray starts 1 above the model and reaches 3,
    // so it finds ground from 1 above to 2 below the model's position. With ground at y 2 and a
    // radius of 0.5 the model ends at y 2.5; without a hit it stays at the pivot's height.
    if (!isFirst) {
        const engine::Vector3 from = model->transform().position() + engine::Vector3(0.0f, cGroundRise, 0.0f);
        if (const auto hit = engine::Physics::raycast(from, {0.0f, -1.0f, 0.0f}, cGroundReach, cGroundMask)) {
            model->transform().setPosition(hit->point + engine::Vector3(0.0f, s, 0.0f));
        }
        engine::Log::info("[UISnapshot] " + std::string(enumName(c)) + " joins the picture");
    }
}

void UISnapshot::adjustFilter() {
    if (engine::ColorGradingEffect* effect = mColorEffect.get()) {
        // The blend is 0 with a filter and 1 without one. None leaves the last lookup texture in
        // place, and a filter that has no texture passes null.
        effect->setBlend(mFilter == PhotoFilter::None ? 1.0f : 0.0f);
        if (mFilter != PhotoFilter::None) effect->setLookupTexture(getCurrentFilterLUT());
    }
    mFilterName->play(0, false);
    // A filter whose value is 2 takes its name from message 3102, so the messages must follow the
    // order of the enum.
    const std::string name = UIMessages::getText(cFilterNameMessage + static_cast<int>(mFilter));
    mFilterName->setSubText(name);
    engine::Log::info("[UISnapshot] filter " + name);
}

// Adds the speeds once per call with no time step, so it has to run once a frame. resetView calls
// it with zero speeds just to settle the pivot.
void UISnapshot::updateCamera() {
    mYaw = GameUtility::wrap(mYaw + mOrbitSpeed.x, 360.0f);
    // Yaw may go all the way round, but pitch stops at the limit so the camera cannot pass over
    // the top: 68 plus 5 gives 70.
    mPitch = std::clamp(mPitch + mOrbitSpeed.y, -cPitchLimit, cPitchLimit);
    engine::Transform* base = mCameraBase->getTransform();
    if (!base) return;
    if (const engine::SceneObject* camera = mCameraTransform.get()) {
        // The pan is given in the camera's axes and turned into world space, so a drag moves
        // across the picture whichever way the camera faces. It uses the camera's direction from
        // before this call's rotation, which is set last.
        base->setPosition(base->position() +
                          camera->transform().transformDirection({mPanSpeed.x, mPanSpeed.y, 0.0f}));
    }
    base->setLocalRotation(SnapshotUtility::pivotRotation(mPitch, mYaw));
}

void UISnapshot::closePanel() {
    mCharaAdd->playReverse(0);
    // Lowered at once, while the panel may still be playing its way out.
    mIsCharaSelect = false;
}

void UISnapshot::finish(World& world) {
    if (!mUIRoot || !mUIRoot->getTransform()) return;
    // Two objects are named "CameraBase": reach the ball's rig through the ball.
    const Rumblet* ball = world.getRumblet();
    RumbletCam* cam = ball ? ball->getCamera() : nullptr;
    // The search by name is a fallback for when there is no ball or it has no camera.
    if (!cam) {
        cam = GameUtility::findComponent<RumbletCam>(sceneObject().manager(), "CameraBase");
    }
    if (cam) {
        // mFilter outlives the closing, and this call has the game camera update its own filter
        // effect.
        cam->adjustFilterEffect();
        engine::Camera* camera = cam->getCamera();
        if (engine::Canvas* canvas = mCanvasBG.get()) canvas->setWorldCamera(camera ? &camera->sceneObject() : nullptr);
    } else {
        engine::Log::warning("[UISnapshot] no ball camera: the game view keeps its grading");
    }
    // The layout goes off on the next line, so the panel is ended here and not played in reverse
    // as in closePanel.
    mCharaAdd->done(0, true);
    mUIRoot->setActive(false);
    mCameraBase->setActive(false);
    // The models are only switched off with their base, ready for the next opening.
    mRumbletsBase->setActive(false);
    if (Rumblet* shown = world.getRumblet()) shown->setVisible(true);
    engine::Log::info("[UISnapshot] closed with filter " + std::string(enumName(mFilter)));
}

}  // namespace tw
