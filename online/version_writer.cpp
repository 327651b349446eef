/*
 * Fills the label when the component starts; on an object with no text label it does nothing and
 * logs nothing.
 */
#include "online/version_writer.h"

#include "engine/platform/app_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"

namespace tw {

void VersionWriter::start() {
    engine::TextLabel* label = sceneObject().getComponent<engine::TextLabel>();
    if (!label) return;
    label->setText(WaitUtility::format(cPattern, engine::AppInfo::version()));
}

}  // namespace tw
