/*
 * Carries a component's requests through its object to the scene manager and the sequence runner.
 * The enabling and sequence calls also work before the component has an object, while transform
 * and engine need one.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence_runner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Transform& Component::transform() const { return mObject->transform(); }

Engine& Component::engine() const { return mObject->manager().engine(); }

void Component::setEnabled(bool enabled) {
    // Without an object there is no manager to take the change, so only the flag is kept.
    if (!mObject) {
        mEnabled = enabled;
        return;
    }
    mObject->manager().setEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return mObject && mEnabled && !mDestroyed && mObject->activeInHierarchy();
}

std::string Component::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, which has to go back through std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces but keep template arguments whole.
    const std::size_t bracket = name.find('<');
    // Searching back from the first '<' passes over colons in the arguments: a::Box<b::Item>
    // becomes Box<b::Item>. Without a '<' the whole name is searched.
    const std::size_t colons = name.rfind("::", bracket);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

SequenceHandle Component::startSequence(Sequence sequence, std::string_view name) {
    // The enabled flag is not asked, so a disabled component on an active object can still start a
    // sequence.
    if (!mObject || mDestroyed || !mObject->activeInHierarchy()) {
        Log::warning("[" + className() + "] sequence '" + std::string(name) + "' not started: '" +
                     (mObject ? mObject->name() : std::string("?")) + "' is not active");
        return {};
    }
    return mObject->manager().sequences().start(*this, std::move(sequence), name);
}

void Component::stopSequence(const SequenceHandle& handle) {
    if (mObject) mObject->manager().sequences().stop(handle);
}

void Component::stopAllSequences() {
    if (mObject) mObject->manager().sequences().stopAll(*this);
}

}  // namespace engine
