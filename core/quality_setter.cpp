/*
 * Passes the quality level index from the scene data to the render module's quality settings when
 * the component starts.
 */
#include "core/quality_setter.h"

#include "engine/loop/engine.h"
#include "engine/render/render_module.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void QualitySetter::start() { module<engine::RenderModule>().quality().setLevel(TempQuality); }

void QualitySetter::describe(engine::FieldRegistrar<QualitySetter>& r) {
    r.field("TempQuality", &QualitySetter::TempQuality);
}

}  // namespace tw
