#include "engine/ui/canvas_registry.h"

#include "engine/ui/canvas.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

std::map<const SceneManager*, CanvasRegistry*>& registries() {
    static std::map<const SceneManager*, CanvasRegistry*> byManager;
    return byManager;
}

}  // namespace

CanvasRegistry::CanvasRegistry(const SceneManager& manager) : mManager(manager) { registries()[&manager] = this; }

CanvasRegistry::~CanvasRegistry() {
    auto found = registries().find(&mManager);
    if (found != registries().end() && found->second == this) registries().erase(found);
}

CanvasRegistry* CanvasRegistry::of(const SceneManager& manager) {
    auto found = registries().find(&manager);
    return found == registries().end() ? nullptr : found->second;
}

void CanvasRegistry::add(Canvas& canvas) {
    std::erase_if(mCanvases, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(mCanvases.begin(), mCanvases.end(), &canvas) == mCanvases.end()) mCanvases.emplace_back(&canvas);
}

void CanvasRegistry::remove(Canvas& canvas) {
    std::erase_if(mCanvases, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::canvases() const {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& c : mCanvases) {
        if (Canvas* canvas = c.get()) live.push_back(canvas);
    }
    return live;
}

}  // namespace engine
