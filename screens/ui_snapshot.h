#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "screens/snapshot_filter.h"

#include <vector>

namespace tw {

// The snapshot (photo) screen on "SnapshotObj". The camera rig reads which
// colour filter the player chose and its lookup texture.
class UISnapshot : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UISnapshot>& r);

    PhotoFilter getCurrentFilter() const { return mCurrentFilter; }
    void setCurrentFilter(PhotoFilter filter) { mCurrentFilter = filter; }
    // None for a filter without a texture in the collection.
    engine::TextureHandle getCurrentFilterLUT() const;

    std::vector<engine::TextureHandle> FilterCollection;  // one lookup texture per filter value

private:
    PhotoFilter mCurrentFilter = PhotoFilter::None;
};

}  // namespace tw
