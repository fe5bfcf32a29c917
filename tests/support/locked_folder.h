#pragma once
// A folder nobody may write into while the object lives: its write bits taken away and, since
// root writes regardless of them, the file system's immutable flag set where it is allowed.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace korvan_test {

class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, ec);
        fd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            int locked = flags_ | FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd_, FS_IOC_SETFLAGS, &locked) == 0;
        }
    }
    ~LockedFolder() {
        if (immutable_) ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) close(fd_);
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    // False when this machine lets the test write into the folder all the same.
    bool Blocked() const { return immutable_ || access(folder_.c_str(), W_OK) != 0; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    int flags_ = 0;
    bool immutable_ = false;
};

}  // namespace korvan_test
