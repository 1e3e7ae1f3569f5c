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
    std::u16string text = held_;
    held_.clear();
    text.append(units);
    // Ctrl+Z typed at the start of a line, then Enter: what else the line
    // holds is dropped with it, and the next line starts afresh.
    if (at_line_start_ && text[0] == u'\x1A') return {Kind::kEndOfAnswer, {}};
    // The second half of a pair comes with the next read.
    if (text.back() >= 0xD800 && text.back() <= 0xDBFF) {
        held_ = text.back();
        text.pop_back();
    }
    if (text.empty()) return {Kind::kReadAgain, {}};
    at_line_start_ = text.back() == u'\n';
    return {Kind::kText, std::move(text)};
}

}  // namespace platform
