#include "e2e_full_volume.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace e2e {

namespace {

// Room for a case's files (a few sources, settings and dumps); a copy that
// does not fit fails the case.
constexpr const char* kTmpfsOptions = "size=1m,mode=0755";

}  // namespace

FullVolume::FullVolume(const std::filesystem::path& folder)
    : folder_(folder), mount_(test_support::MountPoint::Tmpfs(folder.string(), kTmpfsOptions))
{
}

std::string FullVolume::Fill() const
{
    const std::string name = (folder_ / kFillingName).string();
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return "cannot make " + name + ": " + std::strerror(errno);
    // Written on until the volume refuses a byte more; a write that takes
    // only what is left returns less, the next one fails.
    static const char zeros[64 * 1024] = {};
    ssize_t written = 0;
    do {
        written = ::write(file, zeros, sizeof zeros);
    } while (written > 0 || (written < 0 && errno == EINTR));
    const int error = errno;
    ::close(file);
    if (error != ENOSPC) return "filling " + name + " ended with: " + std::strerror(error);
    struct statvfs volume {};
    if (::statvfs(folder_.c_str(), &volume) != 0) return "cannot tell the room left: " + std::string(std::strerror(errno));
    if (volume.f_bfree != 0) return std::to_string(volume.f_bfree) + " blocks are still free";
    return {};
}

}  // namespace e2e
