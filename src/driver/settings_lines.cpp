#include "driver/settings_lines.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Notepad's "Unicode" and "Unicode big endian", and what Windows
// PowerShell 5 writes: never a file of ours, whatever its NUL bytes look like.
bool StartsWithUtf16ByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

std::string_view TrimIni(std::string_view text)
{
    while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsIniBlank(text.back())) text.remove_suffix(1);
    return text;
}

IniLineKind KindOfIniLine(std::string_view text)
{
    const std::string_view trimmed = TrimIni(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return IniLineKind::kNothing;
    return trimmed.front() == '[' ? IniLineKind::kSection : IniLineKind::kSetting;
}

IniNulBytes KindOfNulBytes(std::string_view bytes)
{
    const std::size_t first = bytes.find('\0');
    if (first == std::string_view::npos) return IniNulBytes::kNone;
    if (StartsWithUtf16ByteOrderMark(bytes)) return IniNulBytes::kUtf16;
    const std::size_t last = bytes.find_last_of('\0');
    const std::string_view run = bytes.substr(first, last + 1 - first);
    const bool one_run = std::all_of(run.begin(), run.end(), [](char c) { return c == '\0'; });
    const bool at_an_end = first == 0 || last + 1 == bytes.size();
    return one_run && at_an_end ? IniNulBytes::kCutShortSave : IniNulBytes::kNotOurs;
}

IniLines ReadIniLines(std::string_view bytes)
{
    IniLines read;
    read.nul_bytes = KindOfNulBytes(bytes);
    // A cut that zeroed the file's first bytes zeroed its header too.
    const bool zeros_from_the_start = read.nul_bytes == IniNulBytes::kCutShortSave && bytes.front() == '\0';
    // Editors on Windows start a UTF-8 file with a byte order mark.
    read.byte_order_mark = bytes.starts_with(kByteOrderMark);
    if (read.byte_order_mark) bytes.remove_prefix(kByteOrderMark.size());
    bool before_any_section = true;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        IniLine line;
        if (lf == std::string_view::npos) {
            line.text = bytes;
            bytes = {};
        } else {
            const bool crlf = lf > 0 && bytes[lf - 1] == '\r';
            line.text = bytes.substr(0, crlf ? lf - 1 : lf);
            line.end = bytes.substr(line.text.size(), lf + 1 - line.text.size());
            bytes.remove_prefix(lf + 1);
        }
        const bool holds_nul = line.text.find('\0') != std::string_view::npos;
        if (holds_nul && read.first_nul_line == 0) read.first_nul_line = read.lines.size() + 1;
        if (read.nul_bytes == IniNulBytes::kCutShortSave) {
            const IniLineKind kind = KindOfIniLine(line.text);
            line.dropped = holds_nul || (zeros_from_the_start && before_any_section && kind == IniLineKind::kSetting);
            if (!line.dropped && kind == IniLineKind::kSection) before_any_section = false;
        }
        read.lines.push_back(line);
    }
    return read;
}

std::string IniTextToParse(const IniLines& read)
{
    std::string text;
    for (const IniLine& line : read.lines) {
        if (!line.dropped) text += line.text;
        text += line.end;
    }
    return text;
}
