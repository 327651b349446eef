#include "toys/toys_module.h"

#include "engine/loop/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "toys/bezier_curve.h"
#include "toys/bezier_point.h"
#include "toys/toy_activator.h"
#include "toys/toy_bezier_rail.h"
#include "toys/toy_candle.h"
#include "toys/toy_force.h"

namespace tw {

ToysModule::ToysModule(engine::Engine& engine) : mEngine(engine) {
    engine::ComponentRegistry& registry = engine.components();
    registry.add<BezierCurve>("BezierCurve");
    registry.add<BezierPoint>("BezierPoint");
    registry.add<ToyForce>("ToyForce");
    registry.add<ToyBezierRail>("ToyBezierRail");
    registry.add<ToyActivator>("ToyActivator");
    registry.add<ToyCandle>("ToyCandle");
    mEngine.addModule(*this);
}

ToysModule::~ToysModule() { mEngine.removeModule(*this); }

}  // namespace tw
