// The process's CPU clock, which the kernel keeps for all its threads, those that have ended
// too; finds the X server among /proc/*/cmdline.
#include "harness/ProcessorTime.h"

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelvor::harness {

namespace {

constexpr double NanosecondsPerSecond = 1e9;

// The command line's words, each ended by a zero byte.
std::string CommandLine(const std::filesystem::path& process) {
    std::ifstream file(process / "cmdline");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

double ProcessorSeconds(pid_t pid) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0) return 0;
    return static_cast<double>(time.tv_sec) +
           static_cast<double>(time.tv_nsec) / NanosecondsPerSecond;
}

std::optional<pid_t> XServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return std::nullopt;
    const std::string word = std::string(1, '\0') + display + '\0';
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string command = CommandLine(process.path());
        const std::string program = command.substr(0, command.find('\0'));
        if (program.ends_with("Xvfb") || program.ends_with("Xorg") || program.ends_with("X"))
            if (command.find(word) != std::string::npos) return std::stoi(name);
    }
    return std::nullopt;
}

}  // namespace zelvor::harness
