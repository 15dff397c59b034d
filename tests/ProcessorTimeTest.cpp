// Another process's processor time, as the bench reads it: the threads the process has ended
// count too, as start-up threads of a program under watch do.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <thread>

#include "harness/ProcessorTime.h"

namespace zelvor::harness {
namespace {

constexpr double Burnt = 0.05;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Burn(double seconds) {
    const double until = ThreadSeconds() + seconds;
    while (ThreadSeconds() < until) {
    }
}

// A child that burns processor time on a thread of its own, ends the thread, says so on a pipe
// and waits.
class Child {
public:
    Child() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            std::thread(Burn, Burnt).join();
            const char ended = 'x';
            if (write(pipeEnds[1], &ended, 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        close(pipeEnds[1]);
        char ended = 0;
        threadEnded_ = read(pipeEnds[0], &ended, 1) == 1;
        close(pipeEnds[0]);
    }
    ~Child() {
        if (pid_ > 0) end();
    }

    pid_t pid() const { return pid_; }
    bool threadEnded() const { return threadEnded_; }
    void end() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool threadEnded_ = false;
};

TEST(ProcessorTimeTest, CountsTheThreadsAProcessHasEnded) {
    Child child;
    ASSERT_TRUE(child.threadEnded());
    EXPECT_GE(ProcessorSeconds(child.pid()), Burnt);
}

TEST(ProcessorTimeTest, IsNothingOnceTheProcessIsGone) {
    Child child;
    const pid_t pid = child.pid();
    child.end();
    EXPECT_EQ(ProcessorSeconds(pid), 0);
}

}  // namespace
}  // namespace zelvor::harness
