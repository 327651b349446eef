#include "engine/scene/component_cache.h"

#include "engine/loop/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Whatever happens to the objects' components, the cache answers what a
// fresh look-up does. Components are added, removed (first, last, any),
// objects switched off and destroyed, and frames stepped so freed memory is
// handed out again at the same addresses.
TEST(ComponentCache, AnswersAsAFreshLookUpThroughAddsRemovesAndFrees) {
    Engine engine;
    SceneManager& scenes = engine.scenes();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(&scenes.createObject("Object " + std::to_string(i)));
    std::vector<ComponentCache<CanvasGroup>> caches(objects.size());
    ComponentCache<CanvasGroup> roaming;  // asked about every object in turn

    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::size_t which = next(std::uint32_t(objects.size()));
        SceneObject& object = *objects[which];
        const int count = object.componentCount();
        switch (next(7)) {
        case 0:
        case 1: object.addComponent<CanvasGroup>(); break;
        case 2: object.addComponent<RectTransform>(); break;
        case 3:
            if (count > 0) object.removeComponent(object.component(int(next(std::uint32_t(count)))));
            break;
        case 4:
            if (count > 0) object.removeComponent(object.component(count - 1));
            break;
        case 5: object.setActive(!object.activeSelf()); break;
        case 6:
            if (next(4) == 0) {
                scenes.destroy(object);
                objects[which] = &scenes.createObject("Again");
            }
            engine.step();
            break;
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const CanvasGroup* fresh = objects[i]->getComponent<CanvasGroup>();
            EXPECT_EQ(caches[i].get(*objects[i]), fresh) << "object " << i;
            EXPECT_EQ(roaming.get(*objects[i]), fresh) << "object " << i;
        }
    }
}

}  // namespace
}  // namespace engine
