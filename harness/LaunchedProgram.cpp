// fork, exec, SIGTERM and wait4 for the programs under measurement; /proc for their threads.
#include "harness/LaunchedProgram.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace zelvor::harness {

namespace {

constexpr int ExecFailed = 127;
// A program that does not end on SIGTERM within this is killed, and its figures are not taken.
constexpr std::chrono::seconds StopTimeout{5};
constexpr std::chrono::milliseconds StopPoll{5};

long SwitchesOfThread(const std::filesystem::path& status) {
    std::ifstream file(status);
    long total = 0;
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("voluntary_ctxt_switches:") ||
            line.starts_with("nonvoluntary_ctxt_switches:"))
            total += std::stol(line.substr(line.find(':') + 1));
    return total;
}

}  // namespace

LaunchedProgram::LaunchedProgram(const char* path, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment) {
    // Built before the fork, so the child only sets and executes.
    std::vector<char*> argv{const_cast<char*>(path)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        // A watcher that gives up and exits takes the program with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const std::string& setting : environment)
            putenv(const_cast<char*>(setting.c_str()));
        execv(path, argv.data());
        _exit(ExecFailed);
    }
}

LaunchedProgram::~LaunchedProgram() {
    stop();
}

long LaunchedProgram::contextSwitches() const {
    long total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
        total += SwitchesOfThread(task.path() / "status");
    return total;
}

long LaunchedProgram::stop() {
    if (pid_ <= 0) return 0;
    kill(pid_, SIGTERM);
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    const Clock::time_point giveUp = Clock::now() + StopTimeout;
    while ((ended = wait4(pid_, &status, WNOHANG, &usage)) == 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(StopPoll);
    if (ended == 0) {
        kill(pid_, SIGKILL);
        ended = wait4(pid_, &status, 0, &usage);
    }
    pid_ = -1;
    const bool endedByUs = ended > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    return endedByUs ? usage.ru_maxrss : 0;
}

}  // namespace zelvor::harness
