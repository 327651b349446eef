#include "app/demo_module.h"

#include "app/contact_reporter.h"
#include "app/end_edit_echo.h"
#include "app/spawner.h"
#include "app/spinner.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"

namespace app {

DemoModule::DemoModule(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.components();
    registry.add<Spinner>("Spinner");
    registry.add<Spawner>("Spawner");
    registry.add<EndEditEcho>("EndEditEcho");
    registry.add<ContactReporter>("ContactReporter");
}

}  // namespace app
