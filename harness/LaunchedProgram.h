// The bench kit's one way to launch a program and watch it: its start time, its threads'
// wake-ups, its peak memory; it never outlives the watcher.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "harness/Clock.h"

namespace zelvor::harness {

class LaunchedProgram {
public:
    // Forks and runs the program on the X display of DISPLAY, through Qt's xcb platform, with
    // the arguments given and the environment's NAME=value settings added.
    explicit LaunchedProgram(const char* path, const std::vector<std::string>& arguments = {},
                             const std::vector<std::string>& environment = {});
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Taken just before the fork.
    Clock::time_point started() const { return started_; }

    // Every time a thread of the program went to sleep or was put off the processor so far:
    // a thread that never wakes adds nothing.
    long contextSwitches() const;

    // Ends the program and returns its peak resident set, in KiB; 0 if it had died already or
    // had to be killed.
    long stop();

private:
    pid_t pid_ = -1;
    Clock::time_point started_;
};

}  // namespace zelvor::harness
