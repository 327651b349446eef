#include "app/game_modules.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "online/bundles/bundle_manager.h"
#include "online/online_module.h"
#include "stage/sequence_data.h"
#include "stage/stage_module.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The game's long-lived services belong to an engine: switching between two
// live engines finds each one's own, and a destroyed object is made again.
TEST(GameServices, EachEngineKeepsItsOwnProgressStoreAndBundleManager) {
    engine::Engine first;
    addGameModules(first);
    tw::SequenceData& firstProgress = tw::SequenceData::GetInstance();
    tw::BundleManager& firstBundles = tw::BundleManager::GetInstance();

    engine::Engine second;
    addGameModules(second);
    tw::SequenceData& secondProgress = tw::SequenceData::GetInstance();
    EXPECT_NE(&secondProgress, &firstProgress);
    EXPECT_NE(&tw::BundleManager::GetInstance(), &firstBundles);

    first.step();  // the first engine is current while it steps
    EXPECT_EQ(&first.get<tw::StageModule>().progress(), &firstProgress);
    EXPECT_EQ(&first.get<tw::OnlineModule>().bundleManager(), &firstBundles);
    EXPECT_EQ(&tw::SequenceData::GetInstance(), &secondProgress) << "the newest engine is current between steps";

    second.scenes().destroy(secondProgress.sceneObject());
    second.step();
    tw::SequenceData& remade = tw::SequenceData::GetInstance();
    EXPECT_FALSE(remade.sceneObject().isDestroyed());
    EXPECT_EQ(second.scenes().findObject(tw::SequenceData::cObjectName), &remade.sceneObject());
}

}  // namespace
}  // namespace app
