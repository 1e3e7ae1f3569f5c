#pragma once
// Runs a program in a folder with a given environment and standard input,
// with a hard time limit.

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
    // When not empty: once standard output holds this text, the program's
    // process group is sent one SIGINT, as Ctrl+C at the console would.
    std::string interrupt_after;
    // When not empty: standard input is a pipe that gets the bytes of
    // stdin_path and stays open, as a console where nobody types, until
    // standard output holds this text (and the SIGINT above has been sent);
    // then it is closed, and the input ends.
    std::string close_stdin_after;
    // True: the program runs on a pseudo-terminal that is its controlling
    // terminal, with echo off and bare line feeds. Its standard output is
    // what the terminal shows (written to stdout_path); stdin_path holds
    // what is typed, one line at a time, each once the program waits for
    // input again; a line that ends in "^D" is sent with the end key (VEOF)
    // in place of Enter. close_stdin_after does not apply.
    bool terminal = false;
};

struct RunResult {
    bool started = false;
    bool timed_out = false;
    bool interrupted = false;  // the SIGINT of interrupt_after was sent
    int exit_status = -1;  // 128 + signal when a signal ended it
    std::string error;     // why it did not start
};

RunResult RunProgram(const RunRequest& request);

}  // namespace e2e
