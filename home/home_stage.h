#pragma once

#include "ball/item_id.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "home/home_area_kind.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace tw {

class NetworkExchange;
class NetworkRequest;
class Rumblet;
class RumbletCam;
class SeasonEvent;

// The home hub's stage on "HomeGround": its shop, adventure and respawn
// points. The hub finds it when it enters the home hub and hands it out.
// The shop and the way to the next adventure hold the ball and say so; their
// screens come with the home hub's own issue.
class HomeStage : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<HomeStage>& r);

    // The stage the bingo challenge of that level (0 or more) asks to clear.
    static std::int32_t GetBingoClearedStageID(std::int32_t level);

    engine::Vector3 getPracticePos() const { return mPracticePos; }
    engine::Vector3 getCenterPos() const { return mCenterPos; }
    void enterShop(HomeAreaKind kind, Rumblet& ball, int reserved);
    void enterNextAdventure(Rumblet& ball, int stage);
    void showShopButtonBase();
    void hideShopButtonBase();
    bool isShopButtonBaseShown() const { return mShopButtonsShown; }
    void setAreaVisible(bool visible);
    bool isAreaVisible() const { return mAreaVisible; }
    void setStardustVisible(bool visible);
    bool isStardustVisible() const { return mStardustVisible; }
    void seasonEventCheck() {}
    HomeAreaKind getCurrentArea() const { return mCurrentArea; }

    // The item's picture; none, and a warning, for a kind the list lacks.
    engine::Sprite getItemSprite(ItemID kind) const;
    // Shows the athletic park pieces whose shop flags are set; an unbound
    // piece is left be.
    void adjustAthletics();

    engine::Vector3 mPracticePos{0.0f};
    engine::Vector3 mCenterPos{0.0f};
    std::vector<engine::Sprite> ItemSpriteList;  // by ItemID value
    engine::Ref<engine::SceneObject> athleticBarricade;  // shown until the first piece is bought
    // "SmallGround", "BigGround", "Stairs", "CraneLift", "Slider", -, "WatersidePark".
    std::vector<engine::Ref<engine::SceneObject>> athleticParts;
    // Binds the request on its own object and asks the server for the
    // latest version.
    void start() override;
    // Reads the version check's own answer, whatever else the request
    // object carries meanwhile.
    engine::Sequence seq_CheckVersion();

    // The home camera goes to the target only while seq_HomeCamera runs.
    void setCameraTarget(engine::Vector3 position, engine::Quaternion rotation) {
        mCameraTargetPos = position;
        mCameraTargetRot = rotation;
    }
    // Holds the camera at the target until stopped; the glide to it comes
    // with the shops.
    engine::Sequence seq_HomeCamera(RumbletCam& camera);

    engine::Ref<NetworkRequest> networkRequest;
    engine::Ref<SeasonEvent> seasonEvent;  // none when the scene has no "UIRootChristmas"
    engine::Vector3 mCameraTargetPos{0.0f};
    engine::Quaternion mCameraTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
    std::int32_t latestVersion = 0;  // 0 until the server has told it

private:
    HomeAreaKind mCurrentArea = HomeAreaKind::Invalid;
    bool mShopButtonsShown = false;
    bool mAreaVisible = true;
    bool mStardustVisible = true;
};

}  // namespace tw
