#include "platform/console_read_windows.h"

namespace platform {

ConsoleReading ConsoleReadState::Take(ConsoleReadResult result, std::u16string_view units)
{
    using Kind = ConsoleReading::Kind;
    // A read that fails, or gives nothing for any reason but Ctrl+C, ends
    // the input for good: reading such a console again could only loop.
    // Ctrl+C ends a waiting read with nothing; the stop reaches the run
    // through its flag, and the console is read again.
    if (result == ConsoleReadResult::kFailed) return {Kind::kEnded, {}};
    if (units.empty()) return {result == ConsoleReadResult::kAborted ? Kind::kReadAgain : Kind::kEnded, {}};
    // The rest of a line after its end key, split across reads when longer
    // than the buffer: dropped up to its line end, which comes with a
    // later read at once (the user has pressed Enter already).
    if (dropping_line_) {
        const std::size_t line_end = units.find(u'\n');
        if (line_end == std::u16string_view::npos) return {Kind::kReadAgain, {}};
        dropping_line_ = false;
        units.remove_prefix(line_end + 1);
        if (units.empty()) return {Kind::kReadAgain, {}};
    }
    std::u16string text = held_;
    held_.clear();
    text.append(units);
    // Ctrl+Z ends the answer wherever it stands in the line: what precedes
    // it is the answer, the rest of the line is dropped. A console in line
    // input mode hands over at most one line per read, so all that follows
    // the key here belongs to its line.
    if (const std::size_t key = text.find(u'\x1A'); key != std::u16string::npos) {
        dropping_line_ = text.find(u'\n', key) == std::u16string::npos;
        text.resize(key);
        return {Kind::kEndOfAnswer, std::move(text)};
    }
    // The second half of a pair comes with the next read.
    if (text.back() >= 0xD800 && text.back() <= 0xDBFF) {
        held_ = text.back();
        text.pop_back();
    }
    if (text.empty()) return {Kind::kReadAgain, {}};
    return {Kind::kText, std::move(text)};
}

}  // namespace platform
