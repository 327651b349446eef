/*
 * Ends modules newest first; a duplicate is only logged, while a missing module aborts the
 * process.
 */
#include "engine/loop/module_registry.h"

#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

// Popping one by one fixes the order, which vector::clear leaves unspecified.
void ModuleRegistry::clear() {
    while (!mEntries.empty()) mEntries.pop_back();
}

void ModuleRegistry::reportDuplicate(const char* typeName) {
    Log::error(std::string("[Engine] module ") + typeName + " was added twice; the first stays");
}

void ModuleRegistry::reportMissing(const char* typeName) {
    std::fprintf(stderr, "[Engine] no module %s on this engine\n", typeName);
    std::abort();
}

}  // namespace engine
