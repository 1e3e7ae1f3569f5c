/*
 * Takes the startup terminal encoding from the locale variables, and writes console text converted
 * into that encoding, retrying until every byte is out.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/codecs.h"
#include "platform/console_device.h"
#include "platform/console_sink.h"

namespace platform {

// The locale environment names the terminal's code set.
std::string StartupTerminalEncoding()
{
    return TerminalEncodingFor(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

void WriteConsoleText(int fd, std::string_view utf8, const std::string& terminal_encoding)
{
    // Lenient conversion: each character the encoding lacks becomes '?'.
    const std::string converted = Utf8ToEncoding(utf8, terminal_encoding);
    std::string_view bytes = converted;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return;  // nowhere left to report it
        }
        // A short write leaves the rest in bytes, and the loop sends it next.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace platform
