/*
 * Swaps in handlers for SIGINT and SIGTERM that only set a flag, and puts the saved ones back on
 * destruction.
 */
#include "engine/platform/quit_signals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t gRaised = 0;

extern "C" void noteQuitSignal(int) { gRaised = 1; }

// One slot per signal: a second live object would overwrite the saved originals with
// noteQuitSignal.
struct sigaction gBeforeInt;
struct sigaction gBeforeTerm;

}  // namespace

QuitSignals::QuitSignals() {
    gRaised = 0;
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &gBeforeInt);
    sigaction(SIGTERM, &action, &gBeforeTerm);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &gBeforeInt, nullptr);
    sigaction(SIGTERM, &gBeforeTerm, nullptr);
}

bool QuitSignals::raised() { return gRaised != 0; }

}  // namespace engine
