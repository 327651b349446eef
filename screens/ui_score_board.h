#pragma once

#include "core/sound_effect.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "screens/score_board_entry.h"
#include "screens/score_goals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

namespace tw {

class SequenceData;
class StageManager;
class TouchInput;
class UIButtonEX;
class UIControllerElement;
class UIElement;
class UITextElement;
class UIVisibleController;
class World;

// The paged board of the last game's scores and of the achievement goals
// with the END marks, on "ScoreBoard". Closing it pays the goals reached,
// saves, and shows each reward until its own new touch.
class UIScoreBoard : public engine::Component {
public:
    static constexpr int cStageRowNum = 20;
    static constexpr int cGoalTextNum = 9;
    static constexpr float cListTop = 105.0f;     // base-layout units
    static constexpr float cListBottom = 700.0f;
    static constexpr float cENDScrollMax = 400.0f;
    static constexpr float cENDGlide = 0.9f;       // of the last frame's scroll kept after a lift
    static constexpr float cAnimWait = 0.2f;       // seconds
    static constexpr float cRewardSoundWait = 0.5f;
    static constexpr float cShareTimeout = 10.0f;  // seconds of game time

    static void describe(engine::FieldRegistrar<UIScoreBoard>& r);

    engine::Sprite spMoondustIcon;
    engine::Sprite spStardustIcon;

    // goalsOnly: the goals page alone, from the home hub.
    void showScoreBoard(TouchInput* input, SequenceData& data, StageManager& stage, bool goalsOnly);
    bool isBoardOpen() const { return mIsOpen; }
    const std::vector<ScoreBoardEntry>& getRewardEntries() const { return mRewardEntries; }

    UIScoreBoard();
    ~UIScoreBoard() override;

protected:
    void awake() override;
    void start() override;
    // Its sequence stops with the object: nobody may wait on a board that cannot close.
    void onDisable() override { mIsOpen = false; }

private:
    std::string getAchieveText(int category, const SequenceData& data);
    void fillScores(const SequenceData& data, const StageManager& stage);
    void fillGoals(SequenceData& data);
    void fillENDs(SequenceData& data, StageManager& stage);
    void addReward(std::string message, std::int32_t amount, bool isStardust);

    engine::Sequence seq_Board(engine::Ref<TouchInput> input, engine::Ref<SequenceData> data, bool goalsOnly);
    engine::Sequence seq_GainReward(engine::Ref<TouchInput> input, ScoreBoardEntry entry, bool goalsOnly);
    engine::Sequence seq_Share(std::int32_t score);
    void playSE(const engine::Ref<World>& world, SoundEffect se) const;

    std::unique_ptr<UIControllerElement> mBoard;
    std::unique_ptr<UITextElement> mTotalScoreNum;
    std::unique_ptr<UITextElement> mHighScoreNum;
    engine::Ref<engine::RectTransform> mStageScores;
    std::array<std::unique_ptr<UITextElement>, cStageRowNum> mStageRows;
    engine::Ref<UIButtonEX> mShareButton;
    engine::Ref<UIButtonEX> mRankingButton;
    engine::Ref<UIButtonEX> mNextButton;
    engine::Ref<UIButtonEX> mPrevButton;
    engine::Ref<UIVisibleController> mContentsPage;
    engine::Ref<UIVisibleController> mGoalsPage;
    std::array<engine::Ref<engine::TextLabel>, cGoalTextNum> mGoalTexts;
    engine::Ref<engine::RectTransform> mENDList;
    std::array<std::unique_ptr<UIElement>, ScoreGoals::cENDNum> mENDMarks;
    std::vector<ScoreBoardEntry> mRewardEntries;
    std::unique_ptr<UIControllerElement> mRewardWindow;
    std::unique_ptr<UIElement> mGainItem;
    engine::Ref<engine::TextLabel> mGainItemNum;
    bool mIsOpen = false;
};

}  // namespace tw
