#pragma once
// Running the Windows programs under Wine: which program a file holds, and
// the environment Wine needs beside the case's own.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e_process.h"

namespace e2e {

inline constexpr const char* kWine64 = "/usr/lib/wine/wine64";
// The loader of 32-bit programs, present only with 32-bit Wine (wine32).
inline constexpr const char* kWine32Loader = "/usr/lib/wine/wine";

struct ProgramKind {
    bool windows = false;   // a PE program: it runs under Wine
    bool runnable = true;   // this machine can run it
    std::string why_not_runnable;
};

// Looks at the file's header: "MZ" and the PE header's machine field.
ProgramKind KindOfProgram(const std::string& path);

// KEY=VALUE lines for a Windows program: the Wine prefix the tests share
// (WINEPREFIX of the harness; else the emulator named by ORVANE_E2E_EMULATOR
// chooses one; else ~/.wine: the case's HOME is its own folder, where Wine
// would build a prefix for every run), Wine's messages off, and LOCPATH naming the locales C.UTF-8 and ja_JP.UTF-8. Wine takes
// the user's language and the encoding of file names from the Unix locale
// and falls back to English and ASCII where the system has no such locale;
// they are built once into the folder ORVANE_E2E_LOCALES names (else one in
// the temporary folder). Without localedef's sources (Debian's package
// locales) there is no LOCPATH, and a case in Japanese fails.
std::vector<std::string> WineEnvironment();

// True when WineEnvironment() names the locales.
bool WineHasLocales();

// A Wine prefix of the user `user` (Wine runs a program only with a prefix
// its user owns), for a program run as that user: built once, with
// wineboot run as that user, into the folder ORVANE_E2E_USER_WINEPREFIX
// names (else one in the temporary folder), and kept for the runs after.
// Empty when it cannot be built, with the reason in `why`.
std::string UserWinePrefix(uid_t user, gid_t group, std::string& why);

// Now and then Wine fails to start a program at all: the run ends at once
// with status 1, and neither its console nor its error stream gets a byte.
// Orvane prints its banner before anything else, so such an end is never
// its own; Wine's own messages are off (WINEDEBUG=-all), and a Wine that
// tells what went wrong ("wine client error ...") prints it, so a run that
// printed anything at all is judged as it ended. A run that ended so is
// started again, after a moment, at most this often, in a fresh copy of the
// case's folder. cmake/wine-run.sh holds the test programs to the same rule.
inline constexpr int kWineStartRetries = 2;
inline constexpr std::chrono::milliseconds kWineStartPause{250};
bool WineDidNotStart(const RunResult& result, const RunRequest& request);

// The name of the process in which Wine runs a program: Wine names each
// process after its program's file (start.exe, the program in front of a
// 32-bit one, is named so too).
std::string WineProcessName(const std::string& program_path);

}  // namespace e2e
