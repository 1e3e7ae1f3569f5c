#include "driver/settings_lines.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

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

IniLines ReadIniLines(std::string_view bytes)
{
    IniLines read;
    // Editors on Windows start a UTF-8 file with a byte order mark.
    read.byte_order_mark = bytes.starts_with(kByteOrderMark);
    if (read.byte_order_mark) bytes.remove_prefix(kByteOrderMark.size());
    read.nul_bytes = HoldsNulBytes(bytes);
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
        if (read.nul_bytes) {
            const IniLineKind kind = KindOfIniLine(line.text);
            line.dropped = line.text.find('\0') != std::string_view::npos ||
                           (before_any_section && kind == IniLineKind::kSetting);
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
