#pragma once
// The settings file ("orvane.ini" in the working folder): read at start and
// after the user has edited it, written at Exit.
//
// A settings file that cannot be parsed, or a default file that cannot be
// written, never stops the program: one line says what is wrong with which
// file, and the program goes on with the default settings.

#include <string>

#include "driver/settings_values.h"

// When the settings are read: at the start, or by item 8 after the user
// edited the file (a menu whose Exit saves is running then).
enum class SettingsRead { kAtStart, kAfterEdit };

// Reads the file into the long-lived objects, writing the default file first
// where no file is there. A file that is there but cannot be read is handled
// as one that does not parse: the default settings are used and the file is
// left as it is, also by Exit (WriteIni) until a later read parses it. In a
// file that a save cut short left (settings_lines.h) the lines its NUL bytes
// cut are dropped, their keys take the default file's values, and one line
// says so and what Exit will do; Exit then writes the file whole. Any other
// NUL byte makes a file that does not parse. Returns 0.
int ReadIni(const std::string& name, SettingsRead when = SettingsRead::kAtStart);

// Writes the current settings. A file there that does not parse, or that
// cannot be read, is kept as it is, and so is one that the last ReadIni
// could not read or parse (the settings were not read from it), whatever it
// holds by now; one line says that the settings were not saved and why.
// Where nothing is there, the settings are written. Returns 0 (a failure is
// reported on the console, with the writer's reason).
int WriteIni(const std::string& name);

// Forgets what the last ReadIni found, as at the start of the program.
void ResetSettingsReadForTests();

// Writes the default settings. Returns 0 (a failure is reported).
int WriteDefaultIni(const std::string& name);

// The language index into TModeIndex, TSessionData, TBasicData and
// TCorrectScode.
void SetLangAll(int n);

// n unchanged into TModeIndex; into TBasicData when it is 0 or 1, else 0.
void SetSimpleTitleIndex(int n);

// The values of the default file: Japanese when the user's interface
// language is Japanese, else English.
IniSettings DefaultIniSettings();
// The values Exit writes, from the long-lived objects.
IniSettings CurrentIniSettings();
// Hands settings read from a file to the long-lived objects.
void ApplyIniSettings(const IniSettings& settings);
