// On Windows the console takes UTF-16 and redirected output is UTF-8, so no
// other terminal encoding arises: the system offers none here. Its code
// pages serve text redirected into the program (see code_pages.h).
#include <windows.h>

#include <climits>

#include "platform/code_pages.h"
#include "platform/codecs_system.h"

namespace platform {

std::optional<std::string> SystemFromUtf16(std::u16string_view, const std::string&) { return std::nullopt; }

std::optional<std::string> SystemFromUtf8(std::string_view, const std::string&) { return std::nullopt; }

std::optional<std::u16string> SystemToUtf16(std::string_view, const std::string&, bool) { return std::nullopt; }

bool SystemKnowsEncoding(const std::string&) { return false; }

unsigned AnsiCodePage() { return ::GetACP(); }

std::optional<std::u16string> SystemCodePageToUtf16(std::string_view bytes, unsigned code_page, bool lenient)
{
    if (bytes.empty()) return std::u16string();
    if (bytes.size() > INT_MAX) return std::nullopt;
    const DWORD flags = lenient ? 0 : MB_ERR_INVALID_CHARS;
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(code_page, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(code_page, flags, bytes.data(), size, wide.data(), length) != length) {
        return std::nullopt;
    }
    return std::u16string(wide.begin(), wide.end());
}

bool SystemIsLeadByte(unsigned code_page, unsigned char byte) { return ::IsDBCSLeadByteEx(code_page, byte) != 0; }

}  // namespace platform
