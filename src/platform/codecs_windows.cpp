// On Windows the console takes UTF-16 and redirected output is UTF-8, so no
// other terminal encoding arises: the system offers none here.
#include "platform/codecs_system.h"

namespace platform {

std::optional<std::string> SystemFromUtf16(std::u16string_view, const std::string&) { return std::nullopt; }

std::optional<std::string> SystemFromUtf8(std::string_view, const std::string&) { return std::nullopt; }

std::optional<std::u16string> SystemToUtf16(std::string_view, const std::string&, bool) { return std::nullopt; }

bool SystemKnowsEncoding(const std::string&) { return false; }

}  // namespace platform
