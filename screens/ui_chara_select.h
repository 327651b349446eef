#pragma once

#include "ball/rumblet_id.h"
#include "core/world.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"
#include "engine/ui/sprite.h"
#include "screens/chara_status_panel.h"
#include "screens/ui_controller_element.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

class CharaRecord;
class RumbletManager;
class SequenceData;
class TouchInput;
class UIButtonEX;

// The in-stage screen on the HUD's root where the player picks which member
// rides the ball: a strip of cards dragged sideways, the centred member's
// data below. The 2D UI opens it and polls isActive.
class UICharaSelect : public engine::Component {
public:
    static constexpr int cMemberSlots = 5;
    static constexpr int cCardNum = 4;
    static constexpr int cExpPips = 10;
    static constexpr float cCardSpacing = 260.0f;  // UI units
    static constexpr float cTapRadius = 145.0f;    // reference units
    static constexpr float cCloseDelay = 0.4f;     // seconds of game time
    static constexpr float cLongNameWidth = 280.0f;
    static constexpr float cSuperLongNameWidth = 500.0f;
    static constexpr float cBaseWidthInShortName = 520.0f;
    static constexpr float cBaseWidthInLongName = 640.0f;
    static constexpr float cBaseWidthInSuperLongName = 745.0f;
    static constexpr float cThinScreenScale = 0.82f;

    static void describe(engine::FieldRegistrar<UICharaSelect>& r) {
        r.field("Angles", &UICharaSelect::Angles)
            .field("EXP_ON", &UICharaSelect::EXP_ON)
            .field("EXP_OFF", &UICharaSelect::EXP_OFF);
    }

    UICharaSelect();
    ~UICharaSelect() override;

    std::vector<engine::Sprite> Angles;  // by ShotAngle
    engine::Sprite EXP_ON;
    engine::Sprite EXP_OFF;

    void setup(World* world, engine::Transform& hudRoot);
    void rebindWorld(World& world) { mWorld = &world; }
    void invoke();
    bool isActive() const { return mIsActive; }

    void setCharaData(const CharaRecord* record);
    void adjustRumbletRoll(float roll, int lastSlot, RumbletID chosen);
    float getRoll() const { return mRoll; }

    static float GetNameWidth(float textWidth);
    static float GetNameWidthS(float textWidth);

protected:
    void update() override;

private:
    // True when a tap chose a card.
    bool tapCard(const TouchInput& input);
    void coast(const TouchInput& input);
    void selectChara(RumbletID id);
    void close();
    void hideAfterClosing();
    void setLevel(int level, int exp);
    void setCharaName(RumbletID id);
    engine::Sequence seq_Open();

    engine::Ref<World> mWorld;
    engine::Ref<RumbletManager> mRumbletManager;
    engine::Ref<SequenceData> mSequenceData;
    std::unique_ptr<UIControllerElement> mRoot;
    std::array<std::unique_ptr<UIControllerElement>, cCardNum> mCards;
    std::array<std::unique_ptr<UIElement>, cCardNum> mDecors;
    std::array<RumbletID, cCardNum> mCardCharas;
    std::unique_ptr<UIControllerElement> mLevel;
    std::array<std::unique_ptr<UIElement>, cExpPips> mExpPips;
    std::unique_ptr<UIControllerElement> mName;
    std::unique_ptr<CharaStatusPanel> mParams;
    engine::Ref<engine::TextLabel> mSkillText;
    engine::Ref<UIButtonEX> mCancelButton;
    engine::Ref<UIButtonEX> mOKButton;
    std::vector<RumbletID> mMemberCharas;
    engine::SequenceHandle mPendingHide;
    bool mIsActive = false;
    float mRoll = 0.0f;       // slots: 0 centres slot 0
    float mRollSpeed = 0.0f;  // screen pixels a frame; positive rolls to higher slots
    int mCenterSlot = -1;
};

}  // namespace tw
