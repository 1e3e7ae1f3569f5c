#include "platform/console_read_windows.h"

namespace platform {

ConsoleReading ConsoleReadState::Take(bool read_ok, std::u16string_view units)
{
    using Kind = ConsoleReading::Kind;
    // A read that fails or gives nothing ends the input for good: reading
    // such a console again could only loop.
    if (!read_ok || units.empty()) return {Kind::kEnded, {}};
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
