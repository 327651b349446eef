/*
 * Steps an engine holding one object with a TextLabel and a VersionWriter, then compares the label
 * with the version in the current build settings. Overwriting the label and stepping again shows
 * that the writer does not fill it a second time. The last test steps a writer whose object has no
 * label and checks that none gets added.
 */
#include "online/version_writer.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <gtest/gtest.h>

#include <optional>

namespace tw {
namespace {

TEST(VersionWriter, TheLabelShowsTheBuildsVersionOnce) {
    struct Case {
        std::optional<std::string> version;  // none: the settings file's
        std::string label;
    };
    const Case cases[] = {{std::nullopt, "Ver 0.1"}, {"2.3.4", "Ver 2.3.4"}, {"", "Ver "}};
    for (const Case& c : cases) {
        // The current settings are shared state that outlives an Engine, so each case clears what
        // an earlier one set; they must be in place before the step that fills the label.
        engine::BuildSettings::resetCurrent();
        if (c.version) {
            engine::BuildSettings settings;
            settings.version = *c.version;
            engine::BuildSettings::setCurrent(settings);
        }
        engine::Engine engine;
        engine::SceneObject& object = engine.scenes().createObject("Version");
        object.addComponent<engine::RectTransform>();
        auto& label = object.addComponent<engine::TextLabel>();
        object.addComponent<VersionWriter>();
        engine.step();
        EXPECT_EQ(label.text(), c.label);
        label.setText("changed");
        engine.step();
        EXPECT_EQ(label.text(), "changed");
    }
    engine::BuildSettings::resetCurrent();
}

TEST(VersionWriter, AnObjectWithoutALabelIsLeftAlone) {
    engine::Engine engine;
    engine::SceneObject& object = engine.scenes().createObject("Version");
    object.addComponent<VersionWriter>();
    engine.step();
    EXPECT_EQ(object.getComponent<engine::TextLabel>(), nullptr);
}

}  // namespace
}  // namespace tw
