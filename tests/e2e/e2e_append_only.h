#pragma once
// The working folder of a case with an `append_only` file, marked
// append-only (chattr +a) once the case's files are laid out there, for the
// length of the run: the program may add names to it, but rename none over
// another and remove none. The mark is the Linux folder's, so a Windows
// program under Wine meets it too.

#include <filesystem>
#include <optional>
#include <string>

#include "support/append_only_folder.h"

namespace e2e {

// Marks `work` into `mark` where the case at `case_dir` asks for it. The
// mark is cleared when `mark` goes, which must be before the folder is
// removed. Empty when marked or not asked for, else why it could not be
// marked (no CAP_LINUX_IMMUTABLE, a file system without the flag).
inline std::string MarkAppendOnly(const std::filesystem::path& case_dir, const std::filesystem::path& work,
                                  std::optional<test_support::AppendOnlyFolder>& mark)
{
    if (!std::filesystem::exists(case_dir / "append_only")) return {};
    mark.emplace(work.string());
    if (mark->Set()) return {};
    const std::string why = mark->Why();
    mark.reset();
    return "append_only: " + why;
}

}  // namespace e2e
