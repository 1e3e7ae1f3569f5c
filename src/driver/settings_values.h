#pragma once
// The text of the settings file and the values it holds, kept apart from the
// objects the values go to, so that reading and writing the file can be
// checked on their own.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/replacing_file.h"

// One value per key of the settings file. nullopt: the key is missing; an
// integer key whose text is not wholly an integer (blanks around it aside)
// counts as missing too. Text values are taken unchanged, also when empty.
struct IniSettings {
    std::optional<std::string> LangStr;          // Mode.LangStr
    std::optional<int> LangInt;                  // Mode.LangInt
    std::optional<std::string> FightFunc;        // Mode.FightFunc
    std::optional<std::string> TimeFuncStr;      // Mode.TimeFuncStr
    std::optional<int> TimeFuncInt;              // Mode.TimeFuncInt
    std::optional<int> SimpleTitleIndex;         // Mode.SimpleTitleIndex
    std::optional<int> BusyModeIndex;            // Mode.BusyModeIndex
    std::optional<int> SilentModeIndex;          // Mode.SilentModeIndex
    std::optional<std::string> LastSrcFile;      // Src.LastSrcFile
    std::optional<int> TextEditorIndex;          // Editor.TextEditorIndex
    std::optional<std::string> TextEditorPath1;  // Editor.TextEditorPath1
    std::optional<std::string> TextEditorPath2;  // Editor.TextEditorPath2
    friend bool operator==(const IniSettings&, const IniSettings&) = default;
};

// Why a settings text could not be parsed, and on which line (1-based; 0 when
// the problem belongs to no line).
struct IniProblem {
    std::string what;
    unsigned long line = 0;
};

// Parses the text of a settings file; a UTF-8 byte order mark at its start is
// passed over. In a text that holds what saves cut short leave (NUL bytes
// only where they start it or end it), the lines the zeros cut are not read
// (settings_lines.h), and a key that no line read holds takes its value from
// `defaults_where_cut` (missing where that has none). nullopt, with `problem`
// filled, when the text holds any other NUL byte (the first line that holds
// one is named; no line for UTF-16 text), or when the lines read are not a
// well-formed ini text (a line without "=", a duplicate key or section, an
// unclosed section name); the line it names is the file's.
std::optional<IniSettings> ParseIniText(const std::string& text, IniProblem& problem,
                                        const IniSettings& defaults_where_cut = {});

// The text of a settings file: sections Mode, Src and Editor in that order,
// each key on a line of its own as key=value, in the order of IniSettings.
// Missing values are left out.
std::string FormatIniText(const IniSettings& settings);

// The text of a settings file the user already has, with the values the
// program owns (the keys above, in their sections) set to `settings`. Every
// other line stays as it is and where it is: comments, blank lines, unknown
// keys and sections, a byte order mark, the spacing round "=" and the line
// ends. An owned key the text lacks is added after the last key of its
// section, a missing section at the end. The lines that NUL bytes cut are
// left out, as ParseIniText leaves them unread: the text is whole again, and
// the lines added end as the first line kept does.
// `existing` must parse with ParseIniText; missing values in `settings`
// leave their lines alone.
std::string MergeIniText(const std::string& existing, const IniSettings& settings);

// One line (without its line end) saying what is wrong with which settings
// file and that the program goes on with the default settings. lang_index 0
// gives Japanese, anything else English.
std::string DescribeIniProblem(const std::string& file_name, const IniProblem& problem, int lang_index);
// One line saying that the settings file holds NUL bytes, as a save cut
// short leaves, that the lines they cut were dropped and their settings are
// the defaults, and that Exit writes the file whole; or, where the session
// runs a mode that saves no settings (`mode_saving_nothing`), that the file
// stays as it is.
std::string DescribeIniLinesCut(const std::string& file_name, int lang_index,
                                const std::string& mode_saving_nothing = {});
// Where Exit found what keeps it from saving: in the file as it is at Exit,
// or in the file as the last read of the settings found it (at the start,
// or after the user edited it), since mended perhaps.
enum class IniFoundAt { kExit, kLastRead };
// One line saying that Exit did not save the settings because the file is
// malformed, that the file is kept, and which line to mend (found at Exit)
// or which line was wrong (found at the last read).
std::string DescribeIniNotSaved(const std::string& file_name, const IniProblem& problem, int lang_index,
                                IniFoundAt found_at = IniFoundAt::kExit);
// One line saying that Exit did not save the settings because the file is
// there but cannot be read (or could not at the last read), that it is
// kept, and the system's reason.
std::string DescribeIniUnreadableNotSaved(const std::string& file_name, const std::string& reason, int lang_index,
                                          IniFoundAt found_at = IniFoundAt::kExit);
// "cannot be read", with the system's reason where there is one (the words
// of a problem of an unreadable settings file).
std::string CannotBeRead(const std::string& reason, int lang_index);
// Why the settings file could not be written: the writer's reason, which
// names a new file it kept where it kept one; and what the file holds,
// where it was written in place and lost its old bytes.
struct IniWriteFailure {
    std::string reason;
    platform::Left left = {};
};
// One line saying that the settings file could not be written, why, and
// what is left in it where that is not the old file.
std::string DescribeIniWriteFailure(const std::string& file_name, const IniWriteFailure& failure, bool using_defaults,
                                    int lang_index);
