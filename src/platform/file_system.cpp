/*
 * The name rewrite every system shares, and overloads that call each system's ReadProblem-taking
 * version and drop the reason, keeping only the yes-or-no or the content.
 */
#include "platform/file_system.h"

#include <algorithm>

namespace platform {

std::string ToNativePath(const std::string& name)
{
    std::string native = name;
    // Every backslash goes, not only the first: "dir\sub\a.txt" becomes "dir/sub/a.txt".
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

bool IsReadableRegularFile(const std::string& name)
{
    ReadProblem ignored;
    return IsReadableRegularFile(name, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& name)
{
    ReadProblem ignored;
    return ReadWholeFile(name, ignored);
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& name)
{
    ReadProblem ignored;
    return ListFolder(name, ignored);
}

}  // namespace platform
