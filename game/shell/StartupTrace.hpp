#pragma once
// Start-up phases on the error stream. With SAGERUN_TRACE set (to anything
// but "0") each phase prints one line
//
//   sagerun trace:   41.7 ms  window shown
//
// counted from the moment the program was loaded. Without it a phase costs a
// single check of a flag. tools/startup-time.py reads these lines.

namespace sagerun {

bool TraceOn();
// Milliseconds since the program was loaded.
double TraceClock();
// Prints the phase with the time it ended at (when tracing is on).
void TracePhase(const char* phase);

}  // namespace sagerun
