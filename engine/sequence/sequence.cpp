/*
 * Turns an exception that escapes a sequence's body into text on its entry, for the runner to log.
 */
#include "engine/sequence/sequence.h"

#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() noexcept {
    entry->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        entry->failure = e.what();
    } catch (...) {
        entry->failure = "unknown exception";
    }
}

}  // namespace engine
