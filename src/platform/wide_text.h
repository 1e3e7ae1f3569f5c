#pragma once
// Text for the wide Windows functions: UTF-8 names and arguments as UTF-16
// (wchar_t is 16 bits there) and back.

#include <string>
#include <string_view>

#include "platform/codecs.h"

namespace platform {

inline std::wstring ToWide(std::string_view utf8)
{
    const std::u16string text = Utf8ToUtf16Lenient(utf8);
    return std::wstring(text.begin(), text.end());
}

inline std::string FromWide(std::wstring_view wide)
{
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace platform
