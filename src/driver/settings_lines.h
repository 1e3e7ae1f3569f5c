#pragma once
// The lines of a settings file as the reader and Exit's merge take them.
//
// Where our writer writes the settings file in place, it puts zeros over
// the bytes the new text will cover, from the file's first byte on, cuts
// the file to that length, then writes the new text from its start. A kill
// at any moment of a save, and of any save after it over what it left,
// leaves a file whose NUL bytes, but for those that start it and those that
// end it, are none: zeros from the first byte with the old text's tail
// behind them, the new text's start with zeros behind it, both at once
// (zeros, a middle of an older text, zeros), or NUL bytes only. Such a file
// is taken for a save cut short. What the zeros cut is no one's setting, so
// in such a file:
// - a line that holds NUL bytes is dropped (no zeros hold a line end: they
//   stand over the old ones). But where zeros start the file and the rest
//   of their line is a section header, the header stays, read as a line of
//   its own, with the keys under it: the zeros ended where its line began.
//   (Where the rest is a fragment of a value that looks like a header, it
//   makes at worst a section of no use; a name that a header further on
//   has too is such a fragment, since the text it came from parsed, and is
//   dropped.)
// - where zeros start the file, a setting line before the first section
//   header kept is dropped as well: its header was zeroed, and it is the
//   tail of the old text. Where zeros only end the file, such lines are the
//   user's;
// - every other line is read as in any file.
// The reader cannot tell whose a NUL byte at the very first or last byte
// is: such a file is taken for a save cut short too. Any other NUL byte
// (UTF-16 text, a binary file, an editor's NUL inside the text, NUL bytes
// between the runs at the ends) is not ours: such a file does not parse,
// and is kept as it is, as every file that does not parse; one that starts
// with a UTF-16 byte order mark is named UTF-16 text.

#include <string>
#include <string_view>
#include <vector>

// One line of the file, its line end apart.
struct IniLine {
    std::string_view text;  // where zeros start the file and end before a header, the header alone
    std::string_view end;   // "\n", "\r\n", or "" for a last line without one
    bool dropped = false;   // cut by a save cut short: neither read nor written back
};

// What the NUL bytes of a settings file are, if it holds any.
enum class IniNulBytes {
    kNone,           // none: a text like any other
    kCutShortSave,   // none but those that start or end the file: what saves cut short leave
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

// The name of the section a header line opens, as the ini reader takes it:
// what stands between '[' and the first ']' (to the end where none does),
// trimmed.
std::string_view IniSectionName(std::string_view header);
