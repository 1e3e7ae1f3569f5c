#pragma once
// A folder marked append-only (chattr +a) while a test runs (Linux): names
// may be added to it, none renamed over or removed. Only a user with
// CAP_LINUX_IMMUTABLE may mark one, on a file system that keeps the flag:
// Set() says whether it was marked, Why() why not.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace test_support {

class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) {
            why_ = std::string("the folder's flags cannot be read: ") + std::strerror(errno);
            return;
        }
        flags_ = flags;
        flags |= FS_APPEND_FL;
        if (::ioctl(fd_, FS_IOC_SETFLAGS, &flags) != 0) {
            why_ = std::string("the folder cannot be marked append-only: ") + std::strerror(errno);
        }
    }
    ~AppendOnlyFolder()
    {
        if (Set()) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

    bool Set() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    int fd_;
    int flags_ = 0;
    std::string why_;
};

}  // namespace test_support
