#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/ui_element.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace engine {
class RectTransform;
}

namespace tw {

class UIButtonEX;

// The pause menu, the HUD's child "GameMenu": a window that grows open and
// brings in up to seven labelled entries one by one, a cancel button below
// and an optional counter beside one entry. It knows nothing of what the
// entries mean: the caller opens a list of message ids, waits for isActive,
// polls the answer (the slot, or cCancelAnswer) and closes it.
class UIGameMenu : public engine::Component {
public:
    static constexpr float cWindowWidth = 1000.0f;  // units, while opening and closing
    static constexpr float cBaseHeight = 130.0f;
    static constexpr float cItemPitch = 110.0f;
    static constexpr float cCancelOffset = 120.0f;
    static constexpr int cMaxItems = 7;
    static constexpr float cItemInterval = 0.03f;  // seconds between two entries appearing
    static constexpr float cEnableDelay = 0.2f;    // seconds after the last entry before input counts
    static constexpr float cWindowAnimSec = 0.4f;
    static constexpr std::int32_t cCancelAnswer = 99;
    static constexpr float cHiddenY = 9999.0f;

    // Anchored y inside the window for a list of `count` entries.
    static float getItemY(int count, int index);
    static float getCancelY(int count);
    static float getHeightFor(int count);

    // Entries beyond the seventh are dropped, with a warning.
    void openMenu(std::span<const std::int32_t> ids);
    void openMenu(std::initializer_list<std::int32_t> ids) { openMenu(std::span(ids.begin(), ids.size())); }
    // Hides every slot, so those of a longer earlier list stay away.
    void blinkMenuItems();
    // Beside entry itemIndex of the current list.
    void setBell(int itemIndex, int count);
    void disableBell();
    bool isBellShown() const;
    void changeMenuMessage(int index, std::string_view text);

    bool isActive() const { return mIsActive; }
    std::int32_t getLastAnswerNum() const { return mAnswerNum; }
    void resetAnswer() { mAnswerNum = -1; }
    float getTargetHeight() const { return mTargetHeight; }
    engine::Vector2 getWindowSize() const;
    void closeMenu(bool hideWindow);

protected:
    void awake() override;
    void start() override;
    // Reads the buttons while active; the last pressed slot wins, cancel over all.
    void update() override;

private:
    static bool isSlot(int index, const char* operation);
    void setWindowHeight(float height);
    void setAnswer(std::int32_t answer);

    engine::Sequence appearMenuItems();
    engine::Sequence openMenuWindow();
    engine::Sequence enableMenuItems();
    engine::Sequence closeMenuWindow(bool hideWindow);

    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<UIButtonEX> mCancelButton;
    std::array<engine::Ref<UIButtonEX>, cMaxItems> mItems;
    std::unique_ptr<UIElement> mBellNum;
    float mTargetHeight = 0.0f;
    std::int32_t mItemNum = 0;
    std::int32_t mAnswerNum = -1;
    bool mIsActive = false;
};

}  // namespace tw
