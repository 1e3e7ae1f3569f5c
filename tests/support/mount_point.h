#pragma once
// A file system mounted for a test and unmounted when it ends (Linux): a
// small tmpfs, a file or folder bound on another name, or an overlay.
// Only root may mount: Mounted() says whether it was, Why() why not.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace test_support {

class MountPoint {
public:
    // A tmpfs with these options ("size=64k,nr_inodes=4") on a folder.
    static MountPoint Tmpfs(const std::string& folder, const std::string& options)
    {
        const int result = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str());
        return MountPoint(result, errno, folder);
    }
    // `source` bound on `name`, which must be there already.
    static MountPoint Bind(const std::string& source, const std::string& name)
    {
        const int result = ::mount(source.c_str(), name.c_str(), nullptr, MS_BIND, nullptr);
        return MountPoint(result, errno, name);
    }
    // An overlay on a folder: `upper` (with `work`, an empty folder on the
    // same file system) over `lower`. What is made or changed through it
    // is written in `upper`, whose file system gives its room.
    static MountPoint Overlay(const std::string& lower, const std::string& upper, const std::string& work,
                              const std::string& folder)
    {
        const std::string options = "lowerdir=" + lower + ",upperdir=" + upper + ",workdir=" + work;
        const int result = ::mount("overlay", folder.c_str(), "overlay", 0, options.c_str());
        return MountPoint(result, errno, folder);
    }
    ~MountPoint()
    {
        if (why_.empty()) ::umount2(where_.c_str(), MNT_DETACH);
    }
    MountPoint(MountPoint&& other) noexcept : where_(std::move(other.where_)), why_(std::move(other.why_))
    {
        other.why_ = "moved";
    }
    MountPoint(const MountPoint&) = delete;
    MountPoint& operator=(const MountPoint&) = delete;
    MountPoint& operator=(MountPoint&&) = delete;

    bool Mounted() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    MountPoint(int result, int error, std::string where) : where_(std::move(where))
    {
        if (result != 0) why_ = "cannot mount on " + where_ + ": " + std::strerror(error);
    }

    std::string where_;
    std::string why_;
};

}  // namespace test_support
