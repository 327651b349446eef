#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tw {

class CharaRecord;
class UIController;
class World;

// After a stage clear, "MemberLevel" under the window root: each of the five
// member slots shows its character, its level and a ten-pip gauge that
// counts the clear's experience up over two seconds, with a level-up effect
// where a member passes into a new level. A tap skips the count, the next
// one closes the screen.
class UIMemberLevel : public engine::Component {
public:
    static constexpr int cSlotCount = 5;
    static constexpr int cPipCount = 10;
    static constexpr float cPipExp = 1000.0f;
    static constexpr float cLevelExp = 10000.0f;
    static constexpr int cTopLevel = 20;
    static constexpr float cCountSec = 2.0f;
    static constexpr float cPauseSec = 0.4f;
    static constexpr int cRemainingMessage = 61;

    // The screen's object shows until the sequence has run.
    void invoke(World* world);
    bool isActive() const { return mIsActive; }

    // False, changing nothing, without a record.
    bool setMember(int slot, const CharaRecord* record);
    void setExp(int slot, float value, int level);
    void showLevelUp(int slot, int level);
    void fillExpPips(int slot);
    bool isTapped() const;

protected:
    void awake() override;
    void start() override;
    // No caller may wait on a screen that can no longer close.
    void onDisable() override { mIsActive = false; }

private:
    const CharaRecord* getMember(int slot) const;
    // One step of the count at `elapsed` seconds; true when a tap skipped it.
    bool countStep(float elapsed, bool tapTest);
    void skipCount();
    engine::Sequence seq_MemberLevel();

    std::array<std::unique_ptr<UIControllerElement>, cSlotCount> mMembers;
    std::array<std::unique_ptr<UIElement>, cSlotCount> mRumbletBGs;
    std::array<std::unique_ptr<UIControllerElement>, cSlotCount> mLevels;
    std::array<std::array<std::unique_ptr<UIElement>, cPipCount>, cSlotCount> mExpPips;
    engine::Ref<UIController> mOpenController;
    engine::Ref<UIController> mCloseController;
    std::array<int, cSlotCount> mShownLevels{};
    engine::Ref<World> mWorld;
    bool mIsActive = false;
};

}  // namespace tw
