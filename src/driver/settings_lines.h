#pragma once
// The lines of a settings file as the reader and Exit's merge take them.
//
// Where our writer writes the settings file in place, it puts zeros over the
// old bytes before the new text goes in, from the file's first byte on. A
// kill meanwhile leaves NUL bytes in one of two shapes only: zeros from the
// file's first byte, perhaps followed by the tail of the old text; or the
// first part of the new text, followed by zeros to the file's end. So only
// one unbroken run of NUL bytes that starts the file or ends it (a file of
// NUL bytes only is both) is taken for a save cut short. What the run cut is
// no one's setting, so in such a file:
// - the line that holds the run is dropped (the run holds no line end:
//   zeros stand over the old ones);
// - where the run starts the file, a setting line before the first section
//   header is dropped as well: its header was zeroed, and it is the tail of
//   the old text. Where the run ends the file, such lines are the user's;
// - every other line is read as in any file.
// Any other NUL byte (UTF-16 text, a binary file, an editor's NUL inside the
// text, NUL bytes in several places) is not ours: such a file does not parse,
// and is kept as it is, as every file that does not parse.

#include <string>
#include <string_view>
#include <vector>

// One line of the file, its line end apart.
struct IniLine {
    std::string_view text;
    std::string_view end;  // "\n", "\r\n", or "" for a last line without one
    bool dropped = false;  // cut by a save cut short: neither read nor written back
};

// What the NUL bytes of a settings file are, if it holds any.
enum class IniNulBytes {
    kNone,           // none: a text like any other
    kCutShortSave,   // one run that starts or ends the file: what a save cut short leaves
    kUtf16,          // UTF-16 text: it starts with a UTF-16 byte order mark
    kNotOurs,        // anything else: the line first_nul_line holds one
};

struct IniLines {
    bool byte_order_mark = false;  // a UTF-8 one before the first line, no part of it
    IniNulBytes nul_bytes = IniNulBytes::kNone;
    unsigned long first_nul_line = 0;  // the file's line (1-based) that holds the first NUL byte, or 0
    std::vector<IniLine> lines;        // views into the bytes they were read from
};

// What the NUL bytes of these bytes of a settings file are.
IniNulBytes KindOfNulBytes(std::string_view bytes);

// The bytes of a settings file split into lines, those that a save cut short
// cut marked dropped.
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
