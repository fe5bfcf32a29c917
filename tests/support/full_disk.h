#pragma once
// A full disk for real: a file-size limit (RLIMIT_FSIZE; needs no root and no mount), under
// which a write past the limit is cut short or fails with EFBIG only because the program's own
// signal set-up ignores SIGXFSZ, or a small tmpfs mounted in a private mount namespace (a write
// runs out of space with ENOSPC; needs the right to make mount namespaces, which not every
// machine gives).
// Both in a child process, so that the test program itself is never limited: the step runs in
// the child and gives back a text of what it saw, which the parent compares.
// A step that paints on the windows cannot run in a forked child (Qt's painting hands work to
// a pool of threads the child does not have, and waits for them for good): ScopedFileSizeLimit
// gives such a step the same limit in the test program itself, for as long as it lives.
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/process_signals.h"

namespace korvan_test {

// What a step told from its child; nullopt when the child did not end normally.
using ChildText = std::optional<std::string>;

namespace full_disk_detail {

// The child's answer when the machine does not allow the set-up (no namespace, no mount).
inline constexpr int kUnavailable = 77;
// A child that has told nothing for this long is stuck; it is ended and counts as failed.
inline constexpr int kChildSilenceMilliseconds = 60000;

// Lowers the soft limit of the file size to limit; the limits before go to saved.
inline bool LowerFileSizeLimit(rlim_t limit, rlimit& saved) {
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    rlimit lowered = saved;
    lowered.rlim_cur = limit;
    return setrlimit(RLIMIT_FSIZE, &lowered) == 0;
}

inline ChildText RunInChild(const std::function<bool()>& setUp, const std::function<std::string()>& step,
                            bool* unavailable) {
    if (unavailable) *unavailable = false;
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        if (!setUp()) _exit(kUnavailable);
        const std::string text = step();
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) _exit(2);
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        // No exit handlers, no flush of the parent's buffers: the child leaves as it is.
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        pollfd wait{fds[0], POLLIN, 0};
        if (poll(&wait, 1, kChildSilenceMilliseconds) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    if (WEXITSTATUS(status) == kUnavailable) {
        if (unavailable) *unavailable = true;
        return std::nullopt;
    }
    if (WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace full_disk_detail

// While alive, no file of this process can grow past limit bytes, and a write past it fails
// instead of ending the process (the program's signal set-up, undone at the end). Only the soft limit is lowered, so it can be given back.
// Every file of the process is limited meanwhile, the test program's own output to a file too.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t limit) {
        sigaction(SIGXFSZ, nullptr, &oldAction_);
        signal(SIGXFSZ, SIG_DFL);   // as a plain shell starts the program, whatever was inherited
        ProgramSignalsSet();
        active_ = full_disk_detail::LowerFileSizeLimit(limit, saved_);
    }
    ~ScopedFileSizeLimit() {
        if (active_) setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    struct sigaction oldAction_ {};
    bool active_ = false;
};

// Runs step in a child process in which no file can grow past limit bytes. The child takes
// SIGXFSZ as a program started from a plain shell does (the default, which ends it, whatever
// the test program inherited), then the program's own set-up from main: a child that is ended
// by the signal did not end normally.
inline ChildText RunWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& step) {
    return full_disk_detail::RunInChild(
        [limit] {
            signal(SIGXFSZ, SIG_DFL);
            ProgramSignalsSet();
            rlimit saved{};
            return full_disk_detail::LowerFileSizeLimit(limit, saved);
        },
        step, nullptr);
}

// Runs step in a child process that sees a tmpfs of `bytes` on folder (an existing, empty
// folder); nobody else sees it, and it goes with the child. *unavailable is set (and nullopt
// given) when the machine does not allow a private mount namespace or the mount.
inline ChildText RunOnSmallTmpfs(const std::string& folder, size_t bytes, const std::function<std::string()>& step,
                                 bool* unavailable) {
    return full_disk_detail::RunInChild(
        [&folder, bytes] {
            if (unshare(CLONE_NEWNS) != 0) return false;
            // The mounts made here must not reach the parent's namespace.
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
            const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
            return mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        },
        step, unavailable);
}

}  // namespace korvan_test
