/*
 * Ties the stage and toy components, the language probe and the progress store to the engine. The
 * constructor has types and probe in place before the module joins the engine; the destructor
 * leaves the engine first and then clears the probe.
 */
#include "stage/stage_module.h"

#include "engine/loop/engine.h"
#include "engine/platform/app_info.h"
#include "engine/scene/kept_object.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_components.h"
#include "toys/toy_components.h"

namespace tw {

StageModule::StageModule(engine::Engine& engine) : mEngine(engine) {
    registerStageComponents(engine.components());
    registerToyComponents(engine.components());
    // A first start picks the message language from the device.
    SaveDataManager::setJapaneseDeviceProbe([] { return engine::AppInfo::isJapanese(); });
    mEngine.addModule(*this);
}

StageModule::~StageModule() {
    mEngine.removeModule(*this);
    SaveDataManager::setJapaneseDeviceProbe(nullptr);
}

SequenceData& StageModule::progress() {
    // The store is made on first use, and again if the reference no longer gives a live one.
    if (SequenceData* live = mProgress.get()) return *live;
    SequenceData& made = engine::createKeptComponent<SequenceData>(mEngine.scenes(), SequenceData::cObjectName);
    mProgress = &made;
    return made;
}

}  // namespace tw
