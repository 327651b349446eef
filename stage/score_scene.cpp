/*
 * Shows the score once when the scene starts, then checks the retry button at each update and
 * restarts play at stage 1 when it is touched.
 */
#include "stage/score_scene.h"

#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text_label.h"
#include "stage/sequence_data.h"
#include "stage/sequence_loader.h"
#include "ui/ui_button_ex.h"

namespace tw {

void ScoreScene::start() {
    const SequenceData& seq = SequenceData::GetInstance();
    const std::string text = engine::format("Your Score: {0}", seq.getScore());
    if (engine::TextLabel* score = GameUtility::findComponent<engine::TextLabel>(transform(), "Score")) {
        score->setText(text);
    } else {
        engine::Log::warning("[ScoreScene] no Score label");
    }
    engine::Log::info("[ScoreScene] " + text);
    // Looked up once and kept for update, which does nothing when the button is missing.
    mRetryButton = GameUtility::findComponent<UIButtonEX>(transform(), "Buttons/ButtonRetry");
    if (!mRetryButton) engine::Log::warning("[ScoreScene] no Buttons/ButtonRetry");
}

void ScoreScene::update() {
    if (!mRetryButton || !mRetryButton->isTouched()) return;
    // Searched through the scene manager, as the loader is not below this object.
    SequenceLoader* loader = GameUtility::findComponent<SequenceLoader>(sceneObject().manager(), "MasterCanvas");
    if (!loader) return;
    // Reset after the loader is found, so a missing loader leaves the score alone.
    SequenceData::GetInstance().resetScore();
    engine::Log::info("[ScoreScene] retry");
    loader->enterNextStage(1, false);
}

}  // namespace tw
