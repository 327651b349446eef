#pragma once

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "screens/snapshot_filter.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace tw {

class UIButtonEX;
class World;

// The snapshot (photo) screen on "SnapshotObj". The camera rig reads which
// colour filter the player chose and its lookup texture. The window is its
// child "Window"; its "BackButton" or the back key leaves it.
class UISnapshot : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UISnapshot>& r);

    // Hides the ball and opens the window.
    void invoke(World& world);
    // One frame of the window: false in the frame the player leaves it.
    bool update(World& world);
    // Closes the window, shows the ball and has its camera retake the filter.
    void finish(World& world);

    SnapshotFilter getCurrentFilter() const { return mCurrentFilter; }
    void setCurrentFilter(SnapshotFilter filter) { mCurrentFilter = filter; }
    // None for a filter without a texture in the collection.
    engine::TextureHandle getCurrentFilterLUT() const;

    std::vector<engine::TextureHandle> FilterCollection;  // one lookup texture per filter value

protected:
    using engine::Component::update;
    void awake() override;

private:
    engine::Ref<engine::SceneObject> mWindow;
    engine::Ref<UIButtonEX> mBackButton;
    SnapshotFilter mCurrentFilter = SnapshotFilter::None;
};

}  // namespace tw
