#pragma once
// Runs a step in a child process whose address space may grow by no more than a given number of
// bytes beyond what it has at the fork, so that a step that would take more memory fails there,
// as on a machine that has no more to give, and the test sees it fail instead of the machine
// swapping. The address sanitizer reserves terabytes of address space for itself, so under it
// the limit cannot be set: AddressLimitUsable() is false there and tests skip.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace korvan_test {

#if defined(__SANITIZE_ADDRESS__)
#define KORVAN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define KORVAN_TEST_ASAN 1
#endif
#endif

inline bool AddressLimitUsable() {
#ifdef KORVAN_TEST_ASAN
    return false;
#else
    return true;
#endif
}

// The child's result: the step's result (98 when it threw), or -signal when a signal ended it.
inline int InChildWithAddressLimit(unsigned long long extraBytes, const std::function<int()>& step) {
    const pid_t child = fork();
    if (child == 0) {
        // What earlier tests of this process freed, the allocator may keep and hand out again
        // with no new address space: it goes back first, so that the limit counts from what is
        // in use.
        malloc_trim(0);
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        const unsigned long long now = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
        const rlimit limit{now + extraBytes, now + extraBytes};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(99);
        // Whatever goes wrong stays in the child: nothing of it reaches the test runner's own
        // handlers, which would go on with the other tests in the child.
        int result = 98;
        try {
            result = step();
        } catch (...) {
        }
        _exit(result);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace korvan_test
