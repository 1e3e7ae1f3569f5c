#include "platform/file_system.h"

#include <algorithm>

namespace platform {

std::string ToNativePath(const std::string& name)
{
    std::string native = name;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::optional<std::string> ReadWholeFile(const std::string& name)
{
    ReadProblem ignored;
    return ReadWholeFile(name, ignored);
}

}  // namespace platform
