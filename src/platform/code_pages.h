#pragma once
// Windows code pages: the ANSI code page is the encoding in which Windows
// programs save text by default (Shift-JIS, code page 932, on a Japanese
// system), so text redirected into the program may arrive in it. Linux
// has no such code page.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The system's ANSI code page (GetACP), or 0 where the system has none.
unsigned AnsiCodePage();

// Text in a Windows code page as UTF-16: 932 through the CP932 table, so
// that it converts as everywhere else in the program; another code page as
// the system converts it (Windows only: elsewhere nullopt). Lenient: each
// byte sequence the code page lacks becomes a replacement character; strict:
// nullopt then.
std::optional<std::u16string> CodePageToUtf16(std::string_view bytes, unsigned code_page, bool lenient);

// The length of the text without a double-byte character of the code page
// that its end cuts short (a lead byte alone at the end); for text cut off
// after a number of bytes.
std::size_t CompleteCodePageLength(std::string_view bytes, unsigned code_page);

}  // namespace platform
