#pragma once
// A step that could wait for good (a read of a FIFO nobody writes to) run under a guard: should
// it hang, SIGALRM ends the test program after a minute and CTest reports the test as failed,
// where it would otherwise wait until CTest's own time-out. No measure of speed: a step that
// works ends at once.
#include <unistd.h>

namespace korvan_test {

class HangGuard {
public:
    HangGuard() { alarm(60); }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace korvan_test
