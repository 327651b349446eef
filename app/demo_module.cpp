/*
 * Registers the demo components with the engine's registry, each under a text name equal to its
 * class name.
 */
#include "app/demo_module.h"

#include "app/capsule_demo.h"
#include "app/contact_reporter.h"
#include "app/end_edit_echo.h"
#include "app/shot_driver.h"
#include "app/skill_demo.h"
#include "app/spawner.h"
#include "app/spinner.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"

namespace app {

// Registration happens during construction, and the engine is not kept. The separate function lets
// a caller with only a registry do the same.
DemoModule::DemoModule(engine::Engine& engine) { registerDemoComponents(engine.components()); }

void registerDemoComponents(engine::ComponentRegistry& registry) {
    registry.add<Spinner>("Spinner");
    registry.add<Spawner>("Spawner");
    registry.add<EndEditEcho>("EndEditEcho");
    registry.add<ContactReporter>("ContactReporter");
    registry.add<ShotDriver>("ShotDriver");
    registry.add<CapsuleDemo>("CapsuleDemo");
    registry.add<SkillDemo>("SkillDemo");
}

}  // namespace app
