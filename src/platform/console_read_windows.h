#pragma once
// What one read of a Windows console window gives the console input. Kept
// apart from the reads themselves so that it can be tested without a
// console: a console's end key is Ctrl+Z at the start of a line, then
// Enter, and it ends only the answer it is typed in.

#include <string>
#include <string_view>

namespace platform {

struct ConsoleReading {
    enum class Kind {
        kText,         // text to hand on
        kEndOfAnswer,  // the end key: this answer has ended, the next read waits for more
        kEnded,        // the console can no longer be read: the input has ended
        kReadAgain,    // nothing to hand on yet: read once more
    };
    Kind kind = Kind::kText;
    std::u16string text;
};

// How a read of the console came back.
enum class ConsoleReadResult {
    kFailed,
    kDone,
    // Done, and the system's last error says the read was aborted: a read
    // that gives nothing so was ended by Ctrl+C, not by the console.
    kAborted,
};

// What lies between two reads of one console: the first half of a
// surrogate pair that ended a read, and whether the last text ended its line.
class ConsoleReadState {
public:
    // The meaning of a read that came back so and gave these units.
    ConsoleReading Take(ConsoleReadResult result, std::u16string_view units);

private:
    std::u16string held_;
    bool at_line_start_ = true;
};

}  // namespace platform
