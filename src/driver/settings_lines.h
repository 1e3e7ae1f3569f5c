#pragma once
// The lines of a settings file as the reader and Exit's merge take them.
//
// Our writer writes the settings file only as whole lines, each ended by a
// line end, and where it writes the file in place it puts zeros over the old
// bytes before the new text goes in. A NUL byte in the file thus marks where
// a save was cut short (a kill, a power cut): the zeros and the old text's
// tail behind them, or the new text cut inside a line and the zeros behind
// it. What the NUL bytes cut is no one's setting, so in such a file:
// - every line that holds a NUL byte is dropped (a last line cut before the
//   NUL bytes holds them too);
// - a setting line before the first section header is dropped as well: its
//   header was cut, and it is the tail of the old text;
// - every other line is read as in any file.
// A NUL byte an editor put in a line is read the same way.

#include <string>
#include <string_view>
#include <vector>

// One line of the file, its line end apart.
struct IniLine {
    std::string_view text;
    std::string_view end;  // "\n", "\r\n", or "" for a last line without one
    bool dropped = false;  // cut by NUL bytes: neither read nor written back
};

struct IniLines {
    bool byte_order_mark = false;  // a UTF-8 one before the first line, no part of it
    bool nul_bytes = false;        // the file holds a NUL byte: lines may have been dropped
    std::vector<IniLine> lines;    // views into the bytes they were read from
};

// Whether what a save cut short is there to be dropped.
inline bool HoldsNulBytes(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

// The bytes of a settings file split into lines, those the NUL bytes cut
// marked dropped.
IniLines ReadIniLines(std::string_view bytes);

// The text the ini reader parses: every line in its place, a dropped one
// left empty, so that a line number the reader gives is the file's. No byte
// order mark.
std::string IniTextToParse(const IniLines& lines);

// The blanks the ini reader trims round keys, values and section names.
std::string_view TrimIni(std::string_view text);

// What the ini reader takes a line for.
enum class IniLineKind { kNothing, kSection, kSetting };  // kNothing: blank or a comment (';' or '#')
IniLineKind KindOfIniLine(std::string_view text);
