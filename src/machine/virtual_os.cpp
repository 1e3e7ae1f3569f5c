// The supervisor calls of the virtual OS: IN (SVC 1) and OUT (SVC 2).
//
// Both reach memory through GR1 and GR2. Every address they form is reduced
// to 16 bits, so a register holding a sign-extended value or a text that runs
// past #FFFF wraps around inside the address space instead of leaving Memory.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "machine/comet2.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

namespace {

constexpr std::size_t kInLimit = 256;  // bytes read and code units stored by IN

int U16Of(int v) { return v & 0xFFFF; }

int Address(int base, int k) { return static_cast<int>((static_cast<unsigned>(base) + static_cast<unsigned>(k)) & 0xFFFFu); }

}  // namespace

int Tcomet2::Svc(int n) {
    if (n == 1) return SvcIn(n);
    if (n == 2) {
        auto& out = platform::OutA();
        out << platform::endl << (English() ? "OS: Output by a Macro Instruction of OUT. " : "OS: マクロ命令( OUT )による出力 ")
            << platform::endl;
        const int base = U16Of(GR[1]);
        // The count is a signed 16-bit word: 0 or less prints nothing.
        const int count = static_cast<std::int16_t>(static_cast<std::uint16_t>(Memory[U16Of(GR[2])]));
        for (int k = 0; k < count; ++k) {
            char16_t units[2] = {static_cast<char16_t>(Memory[Address(base, k)] & 0xFFFF), 0};
            std::size_t length = 1;
            if (units[0] >= 0xD800 && units[0] <= 0xDBFF && k + 1 < count) {
                const char16_t low = static_cast<char16_t>(Memory[Address(base, k + 1)] & 0xFFFF);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    units[1] = low;
                    length = 2;
                    ++k;
                }
            }
            out << std::u16string_view(units, length);
        }
        out << platform::endl;
        return 0;
    }
    if (English()) {
        platform::OutA() << n << " works as NOP does. " << "Because there does not exist any description about " << n
                         << " " << "in Spec.of CASL2. ";
    } else {
        platform::OutA() << "svc " << n << " は仕様に記述がないので、NOP と同じ動作をするものとした。 ";
    }
    return 0;
}

int Tcomet2::SvcIn(int) {
    auto& out = platform::OutA();
    out << platform::endl;
    if (English()) {
        out << "OS: Input some letters from your keyboard. " << platform::endl
            << "(Input Requirement by a Macro Instruction of IN) " << platform::endl
            << "Press Enter key or Ctrl + " << platform::EndOfAnswerKeyLetter() << " Keys "
            << "at the end of your input. " << platform::endl;
    } else {
        out << "OS: 文字を入力してください。 " << platform::endl << "マクロ命令( IN )による入力要求。" << platform::endl
            << "Enter キイ を押す 又は CTRL + " << platform::EndOfAnswerKeyLetter() << " を押す と 入力終了。 "
            << platform::endl;
    }

    auto& in = platform::Input();
    in.DiscardPending();
    std::string bytes;
    bool longer = false;  // the line had more than kInLimit bytes
    bool line_feed = false;
    bool interrupted = false;  // Ctrl+C ended the wait: the run is being stopped
    for (;;) {
        const int c = in.GetChar();
        if (c == platform::ConsoleInput::kInterrupted) {
            interrupted = true;
            break;
        }
        // The end of the input, or the end key at a terminal: IN takes what
        // came before it (maybe nothing), and the run goes on.
        if (c < 0) break;
        if (c == '\n') {
            line_feed = true;
            break;
        }
        if (bytes.size() == kInLimit) {
            longer = true;  // this byte is dropped with the rest of the line
            break;
        }
        bytes += static_cast<char>(c);
    }
    if (line_feed && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    in.DiscardPending();

    const std::string encoding = platform::TerminalTextEncodings();
    // A stopped IN ends with no text; the run loop then stops the run.
    if (interrupted) bytes.clear();
    // Bytes that are no text in the terminal's encoding (nor, on Windows, in
    // the ANSI code page) give no text at all: a program that reads them
    // gets length 0, and the user is told why. A line cut at the limit
    // loses the character the cut split.
    std::u16string text;
    if (std::optional<std::u16string> converted = platform::TerminalTextToUtf16(bytes, longer)) {
        text = std::move(*converted);
    } else if (English()) {
        out << "OS: IN: the input is not text in the terminal's encoding (" << encoding
            << "); MbChToWCsH could not convert it to UTF-16, so the input is empty. ";
    } else {
        out << "OS: IN: 入力された文字を端末の文字コード（" << encoding
            << "）から UTF-16 に変換できませんでした（MbChToWCsH）。入力は空とします。 ";
    }
    const int n = static_cast<int>(text.size() < kInLimit ? text.size() : kInLimit);

    Memory[U16Of(GR[2])] = n;
    const int base = U16Of(GR[1]);
    for (int k = 0; k < n; ++k) Memory[Address(base, k)] = text[static_cast<std::size_t>(k)];
    return 0;
}
