#include "driver/settings_lines.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// Notepad's "Unicode" and "Unicode big endian", and what Windows
// PowerShell 5 writes: never a file of ours, whatever its NUL bytes look like.
bool StartsWithUtf16ByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// A whole section header, "[name]" with only blanks round it.
bool IsWholeHeader(std::string_view text)
{
    const std::string_view trimmed = TrimIni(text);
    return trimmed.starts_with('[') && trimmed.find(']') == trimmed.size() - 1 && !IniSectionName(trimmed).empty();
}

// The lines of `bytes`, their line ends apart, and the first that holds a
// NUL byte.
void SplitIntoLines(std::string_view bytes, IniLines& read)
{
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
        if (HoldsNul(line.text) && read.first_nul_line == 0) read.first_nul_line = read.lines.size() + 1;
        read.lines.push_back(line);
    }
}

// Where zeros start the file and stop at the start of a header line, the
// header is whole: it stays, alone on the first line. A header that a line
// further on names again is a value's fragment (the text the zeros stood
// over parsed, and held no section twice).
void KeepTheHeaderAfterTheZeros(std::vector<IniLine>& lines)
{
    IniLine& first = lines.front();
    const std::size_t zeros = first.text.find_first_not_of('\0');
    if (zeros == std::string_view::npos) return;
    const std::string_view rest = first.text.substr(zeros);
    if (HoldsNul(rest) || !IsWholeHeader(rest)) return;
    const std::string_view name = IniSectionName(rest);
    const bool named_again = std::any_of(lines.begin() + 1, lines.end(), [&](const IniLine& line) {
        return !line.dropped && KindOfIniLine(line.text) == IniLineKind::kSection &&
               IniSectionName(line.text) == name;
    });
    if (named_again) return;
    first.text = rest;
    first.dropped = false;
}

// Where zeros start the file, its first section's header was zeroed: the
// setting lines before the first header kept are the old text's tail.
void DropTheKeysBeforeTheFirstHeader(std::vector<IniLine>& lines)
{
    for (IniLine& line : lines) {
        if (line.dropped) continue;
        const IniLineKind kind = KindOfIniLine(line.text);
        if (kind == IniLineKind::kSection) return;
        if (kind == IniLineKind::kSetting) line.dropped = true;
    }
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

std::string_view IniSectionName(std::string_view header)
{
    const std::string_view trimmed = TrimIni(header);
    if (trimmed.empty()) return {};
    const std::string_view inside = trimmed.substr(1);
    return TrimIni(inside.substr(0, inside.find(']')));
}

IniNulBytes KindOfNulBytes(std::string_view bytes)
{
    if (!HoldsNul(bytes)) return IniNulBytes::kNone;
    if (StartsWithUtf16ByteOrderMark(bytes)) return IniNulBytes::kUtf16;
    // What stands between the zeros that start the file and those that end it.
    const std::size_t from = bytes.find_first_not_of('\0');
    if (from == std::string_view::npos) return IniNulBytes::kCutShortSave;
    const std::size_t to = bytes.find_last_not_of('\0') + 1;
    return HoldsNul(bytes.substr(from, to - from)) ? IniNulBytes::kNotOurs : IniNulBytes::kCutShortSave;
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
    SplitIntoLines(bytes, read);
    if (read.nul_bytes != IniNulBytes::kCutShortSave) return read;
    for (IniLine& line : read.lines) line.dropped = HoldsNul(line.text);
    if (zeros_from_the_start) {
        KeepTheHeaderAfterTheZeros(read.lines);
        DropTheKeysBeforeTheFirstHeader(read.lines);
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
