#pragma once
// Console input: one reader for the menus, the file-name prompts and SVC IN.
// End of input is an explicit result, never a loop. At a terminal the end
// key (Ctrl+D on Linux, Ctrl+Z then Enter on Windows) ends only the answer
// it is typed in: the read that meets it ends there, and the next read waits
// for the user again. On a pipe or a file, and at a terminal that can no
// longer be read, the input ends for good: every later read reports the end
// at once, so a caller that reads again cannot loop.

#include <csignal>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A flag that a signal handler sets to stop what the program is doing, and
// that signal (Ctrl+C stopping a run: SIGINT).
struct StopSignal {
    const volatile std::sig_atomic_t* flag = nullptr;
    int signal = 0;
};

// A source of console bytes: standard input, or a fixed text in tests.
class InputSource {
public:
    // What Get returns when a wait was ended by the stop signal.
    static constexpr int kInterrupted = -2;
    // What a terminal's Get returns when the user typed the end key: this
    // answer has ended, and the next Get waits for more.
    static constexpr int kEndOfAnswer = -3;

    virtual ~InputSource() = default;
    // Next byte, or -1 when the input has ended for good, or kEndOfAnswer,
    // or kInterrupted.
    virtual int Get() = 0;
    // While a stop flag is named, a source that waits for input ends the wait
    // with kInterrupted once the flag is set (also when it was set before).
    virtual void SetStopSignal(StopSignal) {}
    // Drops what a terminal has typed ahead (no effect on pipes and files).
    virtual void FlushTypeAhead() {}
    // True when the bytes come from a terminal.
    virtual bool IsTerminal() const { return false; }
    // True when the terminal's end key also ends the line on the screen, as
    // in a Windows console (Ctrl+Z, then Enter). At a Linux terminal Ctrl+D
    // leaves the text typed before it, and the cursor, on its line.
    virtual bool EndKeyEndsItsLine() const { return false; }
};

class ConsoleInput {
public:
    static constexpr int kInterrupted = InputSource::kInterrupted;

    ConsoleInput();

    // Every read below that meets the end of an answer (the end key at a
    // terminal) consumes it and stops there, as at the end of input; the
    // end key also ends the line. AtEnd() tells the two apart.

    // Reads up to max_chars bytes of one line. The line feed that ends the
    // line is consumed and not returned; a CR before it is dropped. A line
    // longer than max_chars leaves its rest for the next read (a line of
    // exactly max_chars bytes is read whole, its line end or end key
    // included). nullopt when the input or the answer ended before any byte
    // of the line was read; the bytes typed before the end key otherwise.
    std::optional<std::string> ReadLine(std::size_t max_chars);

    // Skips white space (blanks, TABs, line ends) and reads one word of at
    // most max_chars bytes; the rest of a longer word and the white space
    // after the word stay, an end key right after it goes with the word.
    // nullopt at the end of the input or of the answer.
    std::optional<std::string> ReadWord(std::size_t max_chars);

    // Skips white space, line ends included; false at the end of the input
    // or of the answer.
    bool SkipWhitespace();

    // Drops the rest of the line already partly read, its line end included,
    // so that what the user typed after an answer word does not answer the
    // next question. Nothing is dropped at the start of a line.
    void DropRestOfLine();

    // Next byte or -1 at the end of the input or of the answer (getchar);
    // kInterrupted when the stop signal ended the wait (the input has not
    // ended then).
    int GetChar();

    // Discards pending input: on a terminal what was typed ahead, end keys
    // included; on a pipe or a file only the rest of a line already partly
    // read (never more, so a script is never read twice).
    void DiscardPending();

    // True once the input has ended for good and nothing read ahead is
    // left: a read that gave no answer while this is false was ended by the
    // user at a terminal, and the next read waits for the user again.
    bool AtEnd() const { return at_end_ && ahead_.empty(); }

    // Replaces the source (tests) and starts afresh at the beginning of a
    // line; returns the previous source.
    std::unique_ptr<InputSource> SetSource(std::unique_ptr<InputSource> source);

    // Names the stop flag and its signal (see InputSource), or none.
    void SetStopSignal(StopSignal stop);

private:
    int Peek(std::size_t offset = 0);
    int Next();  // -1 also where it consumes an end of answer
    // Consumes an end of answer that comes next; false when none does.
    bool TakeEndOfAnswer();
    // Where the end key has come: moves the cursor off a line of typed text.
    void StartOutputOnANewLine();

    std::unique_ptr<InputSource> source_;
    // Bytes read from the source but not consumed, and kEndOfAnswer where
    // the user ended an answer, in the order they came.
    std::deque<int> ahead_;
    bool mid_line_ = false;  // part of a line has been consumed
    bool at_end_ = false;    // the source has reported the end
    // The source has given bytes since its last line end: at a terminal,
    // text the user typed stands on the screen with the cursor behind it.
    bool typed_line_open_ = false;
    StopSignal stop_;
};

// Console bytes from a file descriptor: standard input (0), or a pipe in
// tests. A Windows console window is read as UTF-16 and handed on as UTF-8;
// there Ctrl+Z, then Enter, ends the answer wherever it stands in the line:
// the text before it is the answer, and the rest of the line is dropped.
std::unique_ptr<InputSource> DescriptorSource(int fd);

// The letter of the key that, held with Ctrl, ends an answer at this
// system's terminal: 'D' on Linux, 'Z' on Windows (on Linux Ctrl+Z would
// suspend the program).
char EndOfAnswerKeyLetter();

ConsoleInput& Input();

// Feeds the console input from a fixed text while alive (tests).
class ScopedConsoleInput {
public:
    explicit ScopedConsoleInput(std::string_view text);
    ~ScopedConsoleInput();
    ScopedConsoleInput(const ScopedConsoleInput&) = delete;
    ScopedConsoleInput& operator=(const ScopedConsoleInput&) = delete;

private:
    std::unique_ptr<InputSource> previous_;
};

// Typed text arrives in the terminal's encoding (that of the console sink).
// On Windows, text redirected from a file or a pipe may come from a file
// saved in the system's ANSI code page (Shift-JIS on a Japanese system):
// text that is not valid in the terminal's encoding (UTF-8 there) is read
// in that code page. Each call decides for the whole text it is given. A
// console's text is always valid UTF-8 (read as UTF-16), and Linux has no
// ANSI code page: both are read in the terminal's encoding alone.
//
// The rule with its two encodings named: text valid in `encoding` is read
// in it, other text in `fallback_code_page` (0: none); nullopt when neither
// reads it. `cut_short`: the text was cut off after a number of bytes, and
// a character that the cut left incomplete at its end is dropped.
std::optional<std::u16string> DecodeTypedText(std::string_view typed, const std::string& encoding,
                                              unsigned fallback_code_page, bool cut_short);
// As UTF-16 (SVC IN); nullopt when the bytes are not text.
std::optional<std::u16string> TerminalTextToUtf16(std::string_view typed, bool cut_short = false);
// As UTF-8, lenient: when the bytes are not text, each undecodable character
// in the terminal's encoding becomes '?'.
std::string TerminalTextToUtf8(std::string_view typed);
// The encodings that typed text is read in, for a message: "UTF-8"; on
// Windows "UTF-8 / CP932" (with the ANSI code page's number).
std::string TerminalTextEncodings();

// A typed file or folder name as the file functions take it: on Linux its
// bytes as typed (names there are bytes, whatever their encoding); on
// Windows the name as UTF-8.
std::string TypedFileName(std::string_view typed);

}  // namespace platform
