/*
 * Writes one log line that names a component's class and its object ahead of the given text.
 */
#include "engine/physics/component_log.h"

#include "engine/base/format.h"
#include "engine/scene/scene_object.h"

namespace engine {

void logAbout(LogLevel level, const Component& component, std::string_view text) {
    Log::write(level, format("[{0}] '{1}': {2}", component.className(), component.sceneObject().name(), text));
}

}  // namespace engine
