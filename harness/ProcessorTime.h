// Processor time of other processes, and the X server's process.
#pragma once

#include <sys/types.h>

#include <optional>

namespace zelvor::harness {

// The time every thread of the process has run, those that have ended included, in seconds, to
// the nanosecond; 0 once the process is gone.
double ProcessorSeconds(pid_t pid);

// The X server of DISPLAY, found by its display argument, when it runs on this machine.
std::optional<pid_t> XServerPid();

}  // namespace zelvor::harness
