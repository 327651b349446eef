#include "stage/obj_param.h"

#include "engine/scene/field_registrar.h"

namespace tw {

// Param: what touching the object does; other values do nothing.
void ObjParam::describe(engine::FieldRegistrar<ObjParam>& r) { r.field("Param", &ObjParam::Param); }

}  // namespace tw
