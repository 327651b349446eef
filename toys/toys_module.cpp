/*
 * Makes the toy component types known to one engine by name and keeps this module on that engine's
 * list from construction to destruction.
 */
#include "toys/toys_module.h"

#include "engine/loop/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "toys/bezier_curve.h"
#include "toys/bezier_point.h"
#include "toys/duration_setter.h"
#include "toys/mesh_uv_offset.h"
#include "toys/self_rotater.h"
#include "toys/toy_activator.h"
#include "toys/toy_bezier_rail.h"
#include "toys/toy_boat.h"
#include "toys/toy_cannon.h"
#include "toys/toy_candle.h"
#include "toys/toy_force.h"
#include "toys/toy_lift.h"
#include "toys/uv_scroller.h"

namespace tw {

ToysModule::ToysModule(engine::Engine& engine) : mEngine(engine) {
    engine::ComponentRegistry& registry = engine.components();
    // The names are written out by hand, so renaming a class leaves the registered string as it
    // was until it is changed here.
    registry.add<BezierCurve>("BezierCurve");
    registry.add<BezierPoint>("BezierPoint");
    registry.add<ToyForce>("ToyForce");
    registry.add<ToyBezierRail>("ToyBezierRail");
    registry.add<ToyActivator>("ToyActivator");
    registry.add<ToyCandle>("ToyCandle");
    registry.add<ToyCannon>("ToyCannon");
    registry.add<ToyBoat>("ToyBoat");
    registry.add<ToyLift>("ToyLift");
    registry.add<SelfRotater>("SelfRotater");
    registry.add<DurationSetter>("DurationSetter");
    registry.add<UVScroller>("UVScroller");
    registry.add<MeshUVOffset>("MeshUVOffset");
    mEngine.addModule(*this);
}

// Undoes the constructor's addModule through the stored reference, so the engine must outlive this
// module.
ToysModule::~ToysModule() { mEngine.removeModule(*this); }

}  // namespace tw
