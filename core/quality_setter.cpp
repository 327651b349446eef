#include "core/quality_setter.h"

#include "engine/loop/engine.h"
#include "engine/render/render_module.h"

namespace tw {

void QualitySetter::start() { module<engine::RenderModule>().quality().setLevel(TempQuality); }

}  // namespace tw
