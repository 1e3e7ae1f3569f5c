#include "e2e_full_volume.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

#include "support/fill_up.h"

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
    test_support::FillUp(folder_.string(), kFillingName);
    if (::testing::Test::HasFatalFailure()) return "cannot fill " + folder_.string();
    struct statvfs volume {};
    if (::statvfs(folder_.c_str(), &volume) != 0) return "cannot tell the room left: " + std::string(std::strerror(errno));
    if (volume.f_bfree != 0) return std::to_string(volume.f_bfree) + " blocks are still free";
    return {};
}

}  // namespace e2e
