#pragma once
// Runs a program in a folder with a given environment and standard input,
// with a hard time limit.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct RunRequest {
    std::vector<std::string> argv;  // argv[0] is looked up on the harness's PATH
    std::vector<std::string> env;   // KEY=VALUE, the whole environment
    std::string working_dir;
    std::string stdin_path;   // a file, or /dev/null
    std::string stdout_path;  // written by the program
    std::string stderr_path;
    int timeout_seconds = 20;
    // Ctrl+C presses, in order: once standard output holds the first text,
    // the program's process group is sent one SIGINT, as Ctrl+C at the
    // console would; then the next text is waited for, and so on. Each text
    // is looked for from where the text before it was shown: the same text
    // again sends its SIGINT right after the one before, and a text the
    // output held only before that one does not count. An entry "+N" (see
    // ReadDelayMs) is a press N ms after the one before (after the start, for
    // the first). An entry "at the prompt: TEXT" waits for TEXT, then until the
    // program waits for input (asleep, printing nothing, for a moment), so
    // that the press meets the read of the prompt that TEXT shows. On a
    // terminal a press is the terminal's interrupt character typed, and no
    // line is typed while a press is due (timed, or its text shown). The
    // program starts with SIGINT, SIGQUIT and SIGHUP at their defaults and
    // no signal blocked, whatever the harness's own parent left it.
    std::vector<std::string> interrupt_after;
    // When not empty: standard input is a pipe that gets the bytes of
    // stdin_path and stays open, as a console where nobody types, until
    // standard output holds this text (and every SIGINT above has been
    // sent); then it is closed, and the input ends.
    std::string close_stdin_after;
    // True: the program runs on a pseudo-terminal that is its controlling
    // terminal, with echo off and bare line feeds. Its standard output is
    // what the terminal shows (written to stdout_path); stdin_path holds
    // what is typed, one line at a time, each once the program waits for
    // input again; a line that ends in "^D" is sent with the end key (VEOF)
    // in place of Enter. close_stdin_after does not apply.
    bool terminal = false;
    // When not empty: a file of the working folder that is made a named pipe
    // (FIFO) before the program starts. Its reading end is opened only once
    // every SIGINT above has been sent, so the program that opens the file
    // to write it waits there until then; what it wrote is then left in the
    // pipe's place as a plain file (no file when it wrote nothing).
    std::string fifo;
    // When not empty (terminal only): once standard output holds this text,
    // every line has been typed and the program waits for input again, the
    // harness closes its side of the terminal, as a terminal window is
    // closed. The program then runs under a session leader of the harness,
    // as under a shell in that window: the leader gets the hang-up (SIGHUP)
    // from the system and passes it on to the program hang_up_delay_ms
    // later, as a shell does.
    std::string hang_up_at;
    int hang_up_delay_ms = 0;
    // When above 0: the size limit (ulimit -f) of the files the program
    // writes, in bytes; its console file counts too.
    long file_size_limit = 0;
    // When not empty: the name (as /proc/<pid>/comm shows it) of the process
    // of the program's group whose waits for input an "at the prompt:" press
    // and the typing on a terminal watch, in place of the process started.
    // Wine runs a 32-bit program as a second process of the group, behind a
    // start.exe that sleeps in its wait for that process from the start to
    // the end: watched, it would seem to wait at every prompt.
    std::string watched_process;
    // When set (the harness being root): the program runs as this user and
    // `group`, with no other groups. The harness opens its streams' files
    // before, as itself.
    std::optional<uid_t> user;
    gid_t group = 0;
};

struct RunResult {
    bool started = false;
    bool timed_out = false;
    std::size_t interrupts_sent = 0;  // the SIGINTs of interrupt_after sent
    bool hung_up = false;             // the terminal was closed (hang_up_at)
    int exit_status = -1;  // 128 + signal when a signal ended it
    std::string error;     // why it did not start
};

RunResult RunProgram(const RunRequest& request);

// Runs a step that prepares a case (mkfs, wineboot): no input, its output
// into files named after `outputs` (removed after), `timeout_seconds` at
// most. Empty when it ended with 0, else what went wrong and what it said.
std::string RunPreparation(RunRequest request, const std::string& outputs, int timeout_seconds);

// A delay as the case files write it: "+" and a number of milliseconds in
// decimal digits, at most kMaxDelayMs; nothing for any other text.
inline constexpr int kMaxDelayMs = 60000;
std::optional<int> ReadDelayMs(const std::string& entry);

// The entries of the folder `work` that a pattern as a shell takes it names
// (a "!" line of `compare`), as paths relative to `work`. Only the pattern's
// last part is a pattern, matched against the names in its folder: the path
// of `work` and the pattern's folder part are taken as they are written, so
// a '[' or '*' in them matches only itself.
std::vector<std::filesystem::path> EntriesMatching(const std::filesystem::path& work, const std::string& pattern);

}  // namespace e2e
