#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/sprite.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace tw {

// One drawn route of the stage map, from stage From to stage To: its line
// image and the images on its active children, which take a second sprite.
class UIStageRoute : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIStageRoute>& r);

    std::int32_t From = 0;
    std::int32_t To = 0;

    // The rest first, so the route's own image ends with the line.
    void setSprites(const engine::Sprite& line, const engine::Sprite& rest);
    void setActive(bool active);

protected:
    void awake() override;

private:
    engine::Ref<engine::SceneObject> routeObject;
    engine::Ref<engine::Image> routeImage;
    std::vector<engine::Ref<engine::Image>> routeImages;
};

}  // namespace tw
