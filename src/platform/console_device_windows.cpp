#include <windows.h>

#include <io.h>

#include <algorithm>

#include "platform/codecs.h"
#include "platform/console_device.h"

namespace platform {

// A console window takes UTF-16 through WriteConsoleW, whatever its code
// page; a file or a pipe gets UTF-8 bytes, as on Linux. Redirected input
// that is not UTF-8 is read in the ANSI code page (console_input.h), but
// the output stays UTF-8 all the same: it reads alike on every system.
std::string StartupTerminalEncoding() { return "UTF-8"; }

namespace {

// The Windows handle of a C file descriptor, or INVALID_HANDLE_VALUE.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

void WriteToConsoleWindow(HANDLE handle, std::string_view utf8)
{
    const std::u16string text = Utf8ToUtf16Lenient(utf8);
    std::size_t done = 0;
    while (done < text.size()) {
        // Older consoles refuse very long writes: at most 8K units at a time,
        // never ending between the two halves of a surrogate pair.
        DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
        if (count < text.size() - done && text[done + count - 1] >= 0xD800 && text[done + count - 1] <= 0xDBFF) {
            --count;
        }
        DWORD written = 0;
        if (!::WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.data() + done), count, &written,
                             nullptr) ||
            written == 0) {
            return;
        }
        done += written;
    }
}

void WriteBytes(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        if (!::WriteFile(handle, bytes.data(), count, &written, nullptr) || written == 0) return;
        bytes.remove_prefix(written);
    }
}

}  // namespace

void WriteConsoleText(int fd, std::string_view utf8, const std::string&)
{
    const HANDLE handle = HandleOf(fd);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return;
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        WriteToConsoleWindow(handle, utf8);
    } else {
        // Straight to the handle: the C library's text mode would turn each
        // line feed into CR LF, and the bytes are to match Linux's.
        WriteBytes(handle, SanitizeUtf8(utf8));
    }
}

}  // namespace platform
