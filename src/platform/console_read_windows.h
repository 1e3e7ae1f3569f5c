#pragma once
// What one read of a Windows console window gives the console input. Kept
// apart from the reads themselves so that it can be tested without a
// console: a console's end key is Ctrl+Z, then Enter, and it ends only the
// answer it is typed in.

#include <string>
#include <string_view>

namespace platform {

struct ConsoleReading {
    enum class Kind {
        kText,         // text to hand on
        kEndOfAnswer,  // the text typed before the end key (maybe none), then the end of this answer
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
// surrogate pair that ended a read, and the rest of a line whose end key
// has come but whose line end has not.
class ConsoleReadState {
public:
    // The meaning of a read that came back so and gave these units.
    ConsoleReading Take(ConsoleReadResult result, std::u16string_view units);

private:
    std::u16string held_;
    bool dropping_line_ = false;
};

}  // namespace platform
