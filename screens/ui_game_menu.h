#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tw {

class UIButtonEX;

// The game menu panel, the HUD's child "GameMenu": up to seven entries
// "Menu00".."Menu06" and a "Cancel" button. It knows nothing of what the
// entries mean; a caller opens a list, waits for isActive and reads the
// answer: the entry's index, or 99 for the cancel button or the back key.
class UIGameMenu : public engine::Component {
public:
    static constexpr int cItemMax = 7;
    static constexpr int cCancelAnswer = 99;
    static constexpr float cItemHeight = 110.0f;  // UI units between two entries
    static constexpr float cBaseHeight = 130.0f;
    static constexpr float cCancelOffset = 120.0f;
    static constexpr float cItemInterval = 0.03f;  // seconds of game time
    static constexpr float cEnableDelay = 0.2f;

    void openMenu(std::span<const std::int32_t> ids);
    void blinkMenuItems();
    void changeMenuMessage(int index, std::string_view text);
    void closeMenu(bool hideWindow);
    void setBell(int itemIndex, int count);
    void disableBell();
    void resetAnswer() { mAnswerNum = -1; }
    bool isActive() const { return mIsActive; }
    std::int32_t getLastAnswerNum() const { return mAnswerNum; }
    float getTargetHeight() const { return mTargetHeight; }
    bool isBellShown() const { return mBellShown; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    float top() const { return float(mItemNum - 1) * cItemHeight * 0.5f - 5.0f; }
    engine::Sequence appearMenuItems();
    engine::Sequence enableMenuItems();

    std::array<engine::Ref<UIButtonEX>, cItemMax> mItems;
    engine::Ref<UIButtonEX> mCancelButton;
    int mItemNum = 0;
    float mTargetHeight = 0.0f;
    std::int32_t mAnswerNum = -1;
    bool mIsActive = false;
    bool mBellShown = false;
    std::uint64_t mOpening = 0;  // counts the lists opened, so an older list's sequences stand down
};

}  // namespace tw
