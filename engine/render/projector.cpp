#include "engine/render/projector.h"

#include "engine/base/log.h"

namespace engine {

void Projector::setOrthographicSize(float size) {
    if (!OrthographicSize::admits(size)) {
        Log::warning(format("[Projector] orthographic size {0} refused; it must be ", size) +
                     OrthographicSize::rangeText() + "; kept");
        return;
    }
    mOrthographicSize.value = size;
}

}  // namespace engine
