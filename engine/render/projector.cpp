/*
 * Stores a new projection size only if OrthographicSize admits it, and registers the size and
 * material as fields.
 */
#include "engine/render/projector.h"

#include "engine/base/log.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"

namespace engine {

void Projector::setOrthographicSize(float size) {
    // A size of 0 is below the 0.001 minimum, so the old size stays.
    if (!OrthographicSize::admits(size)) {
        Log::warning(format("[Projector] orthographic size {0} refused; it must be ", size) +
                     OrthographicSize::rangeText() + "; kept");
        return;
    }
    mOrthographicSize.value = size;
}

void Projector::describe(FieldRegistrar<Projector>& r) {
    r.field("orthographicSize", &Projector::mOrthographicSize).field("material", &Projector::mMaterial);
}

}  // namespace engine
