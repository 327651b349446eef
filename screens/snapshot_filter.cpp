/*
 * Steps through the photo filters, wrapping to None after the last one unlocked.
 */
#include "screens/snapshot_filter.h"

namespace tw {

PhotoFilter lastPhotoFilter(bool pack1, bool pack2, bool pack4) {
    if (!pack1) return PhotoFilter::Vivid;
    if (!pack2) return PhotoFilter::Nostalgia;
    if (!pack4) return PhotoFilter::Robot;
    return PhotoFilter::BlueVivid;
}

PhotoFilter nextPhotoFilter(PhotoFilter current, PhotoFilter last) {
    // With last at Vivid (10) the period is 11, so 10 goes on to 0, None.
    const std::int32_t period = static_cast<std::int32_t>(last) + 1;
    const std::int32_t next = (static_cast<std::int32_t>(current) + 1) % period;
    return static_cast<PhotoFilter>(next < 0 ? 0 : next);
}

}  // namespace tw
