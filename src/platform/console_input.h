#pragma once
// Console input: one reader for the menus, the file-name prompts and SVC IN.
// End of input is an explicit result, never a loop.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A source of console bytes: standard input, or a fixed text in tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Next byte, or -1 at end of input.
    virtual int Get() = 0;
    // Drops what a terminal has typed ahead (no effect on pipes and files).
    virtual void FlushTypeAhead() {}
};

class ConsoleInput {
public:
    ConsoleInput();

    // Reads up to max_chars bytes of one line. The line feed that ends the
    // line is consumed and not returned; a CR before it is dropped. A line
    // longer than max_chars leaves its rest for the next read. nullopt when
    // input ended before any byte of the line was read.
    std::optional<std::string> ReadLine(std::size_t max_chars);

    // Skips white space (blanks, TABs, line ends) and reads one word of at
    // most max_chars bytes; the rest of a longer word stays. nullopt at end
    // of input.
    std::optional<std::string> ReadWord(std::size_t max_chars);

    // Skips white space, line ends included; false at end of input.
    bool SkipWhitespace();

    // Next byte or -1 at end of input (getchar).
    int GetChar();

    // Discards pending input: on a terminal what was typed ahead; on a pipe
    // or a file only the rest of a line already partly read.
    void DiscardPending();

    bool AtEnd() const { return at_end_; }

    // Replaces the source (tests); returns the previous one.
    std::unique_ptr<InputSource> SetSource(std::unique_ptr<InputSource> source);

private:
    int Peek();
    std::unique_ptr<InputSource> source_;
    int peeked_ = -2;  // -2: nothing peeked
    bool mid_line_ = false;
    bool at_end_ = false;
};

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

}  // namespace platform
