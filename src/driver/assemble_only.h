#pragma once
// One assembly in-process, as a mode loop runs it, without menu, dumps and
// run: the mode's reader, its chain (front half and check driver), its link
// when it has one, and the report the loop prints at the top of the next
// cycle. The asm cases and the assembly benchmark use it, so they exercise
// the modes' own descriptions (driver/mode_tables*.cpp), not a copy of them.
//
// It works on the long-lived objects the global pointers lead to, as the
// loop does; a caller that wants a clean start builds fresh ones. The
// records stay as the assembly left them (the loop's clean-up clears only
// records, so the report does not depend on it).

#include <string>
#include <string_view>

struct AssemblyOutcome {
    bool known_mode = false;  // the mode exists and has a reader
    bool assembled = false;   // it got as far as the success message
    std::string console;      // everything printed, as UTF-8
};

// Assembles the named file in mode `mode` ("WP", "NWW", "NaW", "AP", "NA",
// "NH"), with the messages in `language` (0 Japanese, 1 English).
AssemblyOutcome AssembleOnlyFile(std::string_view mode, int language, const std::string& file_name);

// The same on source bytes, written as `shown_name` into a fresh temporary
// folder that is removed afterwards. The folder's path is left out of the
// console text, so the text names the file as a user in that folder would
// have typed it.
AssemblyOutcome AssembleOnly(std::string_view mode, int language, std::string_view source,
                             std::string_view shown_name = "source.txt");
