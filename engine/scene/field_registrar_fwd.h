#pragma once

namespace engine {

// A component class declares `static void describe(FieldRegistrar<C>&);`
// with this and defines it in its source, beside field_registrar.h, so its
// header stays free of the scene-data parser.
template <class C>
class FieldRegistrar;

}  // namespace engine
