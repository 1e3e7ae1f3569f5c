#pragma once
// Fills a file system up (Linux), for the tests of a full disk.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace test_support {

// Fills the file system that holds `folder` until no byte is left, in a
// file of its own (`name`): first with room reserved in large pieces
// (fallocate, where the file system has it: quick on a large volume), then
// written, in pieces that halve down to a byte.
inline void FillUp(const std::string& folder, const std::string& name = "filler")
{
    const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    off_t reserved = 0;
    for (off_t piece = off_t{1} << 30; piece >= 4096; piece /= 2) {
        while (::fallocate(fd, 0, reserved, piece) == 0) reserved += piece;
    }
    ::lseek(fd, reserved, SEEK_SET);
    const std::string block(4096, 'f');
    for (std::size_t piece = block.size(); piece > 0; piece /= 2) {
        while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
        }
    }
    ::close(fd);
}

}  // namespace test_support
