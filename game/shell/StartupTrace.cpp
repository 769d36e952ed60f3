/*
 * Prints start-up phases to stderr, timed on a steady clock that changes of the system time do not
 * disturb.
 */
#include "shell/StartupTrace.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sagerun {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are set up, before main runs.
const Clock::time_point gLoaded = Clock::now();

bool ReadTraceSwitch() {
    const char* v = std::getenv("SAGERUN_TRACE");
    // Unset, empty and exactly "0" mean off; "00" or "no" still switches tracing on.
    return v && *v && std::strcmp(v, "0") != 0;
}

}  // namespace

bool TraceOn() {
    // The environment is read on the first call only; later changes to it have no effect.
    static const bool on = ReadTraceSwitch();
    return on;
}

double TraceClock() {
    return std::chrono::duration<double, std::milli>(Clock::now() - gLoaded).count();
}

void TracePhase(const char* phase) {
    if (!TraceOn()) return;
    std::fprintf(stderr, "sagerun trace: %7.1f ms  %s\n", TraceClock(), phase);
}

}  // namespace sagerun
