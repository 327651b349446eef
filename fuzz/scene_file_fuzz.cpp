// Feeds arbitrary bytes to the scene-file parser, as a scene and as a
// template, with the engine's own component types registered.
#include "engine/scene/asset_resolvers.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_components.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct Setup {
    engine::ComponentRegistry registry;
    engine::AssetResolvers assets;
    engine::Template known{"Known"};
    Setup() {
        engine::registerSceneComponents(registry);
        // Loaded with a child, so instances of it reach their template's tree.
        engine::ObjectSpec root;
        root.name = "Known";
        root.children.emplace_back().name = "Arm";
        known.setLoaded("templates/Known.json", std::move(root));
        assets.add<int>("sprite", [](std::string_view name) -> std::optional<int> {
            if (name.empty()) return std::nullopt;
            return int(name.size());
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const engine::SceneFile::Sources sources{
        setup.registry, setup.assets, [](std::string_view name, std::string& error) -> const engine::Template* {
            if (name == "Known") return &setup.known;
            error = "no template";
            return nullptr;
        }};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)engine::SceneFile::parse(text, "scenes/fuzz.json", engine::SceneFile::Kind::Scene, sources, error);
    (void)engine::SceneFile::parse(text, "templates/fuzz.json", engine::SceneFile::Kind::Template, sources, error);
    return 0;
}
