/*
 * Registers the object's single number under the name "Param".
 */
#include "stage/obj_param.h"

#include "engine/scene/field_registrar.h"

namespace tw {

void ObjParam::describe(engine::FieldRegistrar<ObjParam>& r) { r.field("Param", &ObjParam::Param); }

}  // namespace tw
