#include "home/home_stage.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/share.h"
#include "engine/sequence/wait.h"
#include "engine/storage/build_settings.h"
#include "screens/share_image.h"
#include "screens/ui_element.h"
#include "stage/sequence_data.h"

namespace tw {

namespace {
constexpr float cCaptureWait = 10.0f;  // seconds of game time for the picture to land
}

engine::Sequence HomeStage::seq_Share(std::string text, bool withImage) {
    if (!withImage) {
        engine::Log::info("[HomeStage] share: " + text);
        engine::Share::share(text, engine::BuildSettings::current().webPageUrl);
    } else {
        setStardustVisible(false);
        if (mShareTitle) mShareTitle->setVisible(true);
        // An old picture that cannot go would pass for the new one: then the text goes alone.
        const bool removed = ShareImage::remove("HomeStage");
        co_await engine::wait::seconds(0.1f);
        if (removed) {
            ShareImage::capture(*this);
            const float deadline = engine::Time::time() + cCaptureWait;
            while (engine::Time::time() < deadline && !ShareImage::exists()) co_await engine::wait::frame();
        }
        if (mShareTitle) mShareTitle->setVisible(false);
        setStardustVisible(true);
        ShareImage::share("HomeStage", text, removed);
    }
    if (mSequenceData) mSequenceData->addBingoScore(BingoType::ShareGame);
}

}  // namespace tw
