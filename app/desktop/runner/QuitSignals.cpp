/*
 * Turns SIGINT and SIGTERM into a flag that is polled from ordinary code, so the handler does no
 * more than one assignment.
 */
#include "app/desktop/runner/QuitSignals.h"

#include <csignal>

namespace desktop {
namespace {

volatile std::sig_atomic_t sQuitSignal = 0;

void noteQuitSignal(int)
{
    sQuitSignal = 1;
}

void installWhereDefault(int signal)
{
    struct sigaction current {};
    // A null new action only queries, so a handler already in place stays untouched.
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction handler {};
    handler.sa_handler = noteQuitSignal;
    sigemptyset(&handler.sa_mask);
    sigaction(signal, &handler, nullptr);
}

} // namespace

void installQuitSignals()
{
    installWhereDefault(SIGINT);
    installWhereDefault(SIGTERM);
}

bool quitSignalReceived()
{
    return sQuitSignal != 0;
}

} // namespace desktop
