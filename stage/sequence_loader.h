#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class UIController;

// Keeps one stage scene loaded beside the master scene, behind the master
// scene's "LoadingPanel": stage 1 from the start, any stage on request.
// A change leaves every scene beside the master one, whoever loaded it.
// A request while a change runs is logged and ignored; a stage scene that
// does not load is logged and leaves no stage.
class SequenceLoader : public engine::Component {
public:
    static std::string getStageSceneName(std::int32_t stage);

    void enterNextStage(std::int32_t stage, bool skipReverse);
    // The stage this loader last brought in; -1 while none is.
    std::int32_t getCurrentStage() const { return mCurrentStage; }
    bool isChanging() const { return mChanging; }

    void playPanelReverse();
    void playPanelForward();

protected:
    void start() override;

private:
    engine::Sequence seq_enterScene(std::int32_t stage, bool skipReverse);
    std::vector<std::string> scenesBesideMaster() const;

    std::int32_t mCurrentStage = -1;
    engine::Ref<UIController> mLoadingPanel;
    bool mChanging = false;
};

}  // namespace tw
