#pragma once
// A full disk for real, in a child process so that the test program itself is never limited:
// either a file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored, so that a write past the limit
// is cut short or fails with EFBIG instead of ending the process; needs no root and no mount),
// or a small tmpfs mounted in a private mount namespace (a write runs out of space with
// ENOSPC; needs the right to make mount namespaces, which not every machine gives).
// The step runs in the child and gives back a text of what it saw; the parent compares it.
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace korvan_test {

// What a step told from its child; nullopt when the child did not end normally.
using ChildText = std::optional<std::string>;

namespace full_disk_detail {

// The child's answer when the machine does not allow the set-up (no namespace, no mount).
inline constexpr int kUnavailable = 77;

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
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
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

// Runs step in a child process in which no file can grow past limit bytes.
inline ChildText RunWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& step) {
    return full_disk_detail::RunInChild(
        [limit] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit r{};
            if (getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
            r.rlim_cur = limit;
            return setrlimit(RLIMIT_FSIZE, &r) == 0;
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
