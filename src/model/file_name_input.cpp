/*
 * Reads a file or folder name from the console. Pending input is dropped, one line of at most
 * kFileNameLineChars is read, and the line goes through platform::TypedFileName and then
 * NormFilePathA for trimming. A name that still holds a NUL byte is refused with a notice in the
 * session's language.
 */
#include "model/file_name_input.h"

#include <optional>

#include "model/session_data.h"
#include "model/text_utils_trim.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

namespace {

constexpr std::size_t kFileNameLineChars = 989;

// The name with every control character in caret notation (NUL as ^@, DEL
// as ^?), as a terminal shows what was typed.
std::string Visible(const std::string& name)
{
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += '^';
            // XOR with 0x40 maps a control byte to its caret letter: 0x00 gives '@', 0x01 gives
            // 'A', 0x1B gives '[', and 0x7F gives '?'.
            shown += static_cast<char>(byte ^ 0x40);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

bool RefuseNameWithNul(const std::string& name)
{
    if (name.find('\0') == std::string::npos) return false;
    // LangIndex 0 picks the Japanese notice; any other value picks the English one.
    if (pSessionData->LangIndex == 0) {
        platform::OutA() << "名前 \"" << Visible(name) << "\" には NUL 文字 (^@) があるので使えません。"
                         << platform::endl;
    } else {
        platform::OutA() << "The name \"" << Visible(name) << "\" holds a NUL character (^@) and cannot be used."
                         << platform::endl;
    }
    return true;
}

int NormFilePathA(std::string& out, const std::string& in)
{
    if (in.empty()) {
        out.clear();
        return -1;
    }
    out = TrimZenFileNameA(in);
    return 0;
}

std::optional<std::string> GetFilenameStrA_TPO()
{
    // Input waiting before the read is dropped, so only the line typed now becomes the name.
    platform::Input().DiscardPending();
    const std::optional<std::string> line = platform::Input().ReadLine(kFileNameLineChars);
    std::string name;
    // When ReadLine gives nullopt (end of input), name stays empty and falls through to the "No
    // Input Error!" path.
    if (line) NormFilePathA(name, platform::TypedFileName(*line));
    if (RefuseNameWithNul(name)) return std::nullopt;
    if (!name.empty()) return name;
    platform::OutA() << "No Input Error!" << platform::endl;
    return std::string();
}
