/*
 * Connects rendering to an engine: the constructor loads the asset table, registers the component
 * types and the asset kinds, and then adds the module to the engine. The destructor removes it
 * again through the stored reference, so the engine must outlive the module.
 */
#include "engine/render/render_module.h"

#include "engine/loop/engine.h"
#include "engine/render/render_components.h"
#include "engine/storage/asset_paths.h"

#include <optional>

namespace engine {

std::filesystem::path RenderModule::defaultTablePath() { return AssetPaths::root() / "render_assets.json"; }

RenderModule::RenderModule(Engine& engine, const std::filesystem::path& table)
    : mEngine(engine), mAssets(std::make_shared<RenderAssets>()) {
    // The result is not needed: loadFile() logs a malformed table itself, and lookups then find
    // nothing.
    mAssets->loadFile(table);
    registerRenderComponents(engine.components());
    engine.assets().add<TextureHandle>(
        "texture", [assets = mAssets](std::string_view name) -> std::optional<TextureHandle> {
            // A null handle is turned into an empty optional, so that "no such asset" is not
            // passed on as a found value.
            if (TextureHandle found = assets->texture(name)) return found;
            return std::nullopt;
        });
    engine.assets().add<std::shared_ptr<Material>>(
        "material", [assets = mAssets](std::string_view name) -> std::optional<std::shared_ptr<Material>> {
            if (std::shared_ptr<Material> found = assets->material(name)) return found;
            return std::nullopt;
        });
    // "color:#RRGGBB[AA]": a material of that colour alone, for models made
    // by tools, whose colours no table lists.
    engine.assets().add<std::shared_ptr<Material>>(
        "color", [](std::string_view text) -> std::optional<std::shared_ptr<Material>> {
            const std::optional<Color> color = Color::parse(text);
            if (!color) return std::nullopt;
            // Each call makes a new material, named after the colour text.
            auto material = std::make_shared<Material>(std::string(text));
            material->setColor(*color);
            return material;
        });
    engine.addModule(*this);
}

RenderModule::~RenderModule() { mEngine.removeModule(*this); }

}  // namespace engine
