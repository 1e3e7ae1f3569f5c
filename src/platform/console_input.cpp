#include "platform/console_input.h"

#include "platform/code_pages.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace platform {
namespace {

class TextSource : public InputSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    int Get() override
    {
        if (pos_ >= text_.size()) return -1;
        return static_cast<unsigned char>(text_[pos_++]);
    }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

bool IsWhite(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

ConsoleInput::ConsoleInput() : source_(DescriptorSource(0)) {}

int ConsoleInput::Peek(std::size_t offset)
{
    while (ahead_.size() <= offset) {
        if (at_end_) return -1;
        Console().Flush();  // the prompt must be visible before we wait
        const int c = source_->Get();
        if (c == kInterrupted) return kInterrupted;  // the input goes on
        if (c < 0 && c != InputSource::kEndOfAnswer) {
            at_end_ = true;
            return -1;
        }
        if (c == InputSource::kEndOfAnswer) {
            StartOutputOnANewLine();
        } else {
            typed_line_open_ = c != '\n';
        }
        ahead_.push_back(c);  // an end of answer waits here for the read that meets it
    }
    return ahead_[offset];
}

void ConsoleInput::StartOutputOnANewLine()
{
    // The end key typed after text on a line leaves the cursor behind that
    // text; what the program prints next would be glued to it.
    if (typed_line_open_ && !source_->EndKeyEndsItsLine()) Console() << endl;
    typed_line_open_ = false;
}

int ConsoleInput::Next()
{
    const int c = Peek();
    if (c == kInterrupted) return c;
    if (c < 0) {
        // The end key ends the line too, so that nothing waits for the rest
        // of a line the user has ended.
        if (c == InputSource::kEndOfAnswer) ahead_.pop_front();
        mid_line_ = false;
        return -1;
    }
    ahead_.pop_front();
    mid_line_ = c != '\n';
    return c;
}

bool ConsoleInput::TakeEndOfAnswer()
{
    if (Peek() != InputSource::kEndOfAnswer) return false;
    Next();
    return true;
}

std::optional<std::string> ConsoleInput::ReadLine(std::size_t max_chars)
{
    if (TakeEndOfAnswer() || Peek() < 0) return std::nullopt;
    std::string line;
    while (line.size() < max_chars) {
        const int c = Next();
        if (c < 0 || c == '\n') return line;
        if (c == '\r' && Peek() == '\n') {
            Next();
            return line;
        }
        line += static_cast<char>(c);
    }
    // The limit is reached: a line end or an end key right here still
    // belongs to this line.
    if (TakeEndOfAnswer()) return line;
    if (Peek() == '\n') {
        Next();
    } else if (Peek() == '\r' && Peek(1) == '\n') {
        Next();
        Next();
    }
    return line;
}

bool ConsoleInput::SkipWhitespace()
{
    while (IsWhite(Peek())) Next();
    return !TakeEndOfAnswer() && Peek() >= 0;
}

std::optional<std::string> ConsoleInput::ReadWord(std::size_t max_chars)
{
    if (!SkipWhitespace()) return std::nullopt;
    std::string word;
    while (word.size() < max_chars) {
        const int c = Peek();
        if (c < 0 || IsWhite(c)) break;
        word += static_cast<char>(Next());
    }
    // An end key typed right after the word ends this answer (a word cut at
    // its width has more to come, and is not waited for here).
    if (word.size() < max_chars) TakeEndOfAnswer();
    return word;
}

int ConsoleInput::GetChar() { return Next(); }

void ConsoleInput::DropRestOfLine()
{
    while (mid_line_) {
        if (Next() < 0) break;  // end of input, or a stop signal
    }
}

void ConsoleInput::DiscardPending()
{
    if (source_->IsTerminal()) {
        ahead_.clear();
        source_->FlushTypeAhead();
        mid_line_ = false;
        // The typed line goes whole, its end included: an end key typed
        // next stands at the start of a line of its own.
        typed_line_open_ = false;
        return;
    }
    DropRestOfLine();
}

std::unique_ptr<InputSource> ConsoleInput::SetSource(std::unique_ptr<InputSource> source)
{
    std::unique_ptr<InputSource> previous = std::move(source_);
    source_ = std::move(source);
    if (source_) source_->SetStopSignal(stop_);
    ahead_.clear();
    mid_line_ = false;
    at_end_ = false;
    typed_line_open_ = false;
    return previous;
}

void ConsoleInput::SetStopSignal(StopSignal stop)
{
    stop_ = stop;
    if (source_) source_->SetStopSignal(stop);
}

ConsoleInput& Input()
{
    static ConsoleInput input;
    return input;
}

ScopedConsoleInput::ScopedConsoleInput(std::string_view text)
    : previous_(Input().SetSource(std::make_unique<TextSource>(text)))
{
}

ScopedConsoleInput::~ScopedConsoleInput() { Input().SetSource(std::move(previous_)); }

std::optional<std::u16string> DecodeTypedText(std::string_view typed, const std::string& encoding,
                                              unsigned fallback_code_page, bool cut_short)
{
    const std::string_view text = cut_short ? typed.substr(0, CompleteEncodingLength(typed, encoding)) : typed;
    if (std::optional<std::u16string> decoded = EncodingToUtf16Strict(text, encoding)) return decoded;
    if (fallback_code_page == 0) return std::nullopt;
    const std::string_view in_code_page =
        cut_short ? typed.substr(0, CompleteCodePageLength(typed, fallback_code_page)) : typed;
    return CodePageToUtf16(in_code_page, fallback_code_page, false);
}

std::optional<std::u16string> TerminalTextToUtf16(std::string_view typed, bool cut_short)
{
    return DecodeTypedText(typed, Console().TerminalEncoding(), AnsiCodePage(), cut_short);
}

std::string TerminalTextToUtf8(std::string_view typed)
{
    if (std::optional<std::u16string> decoded = TerminalTextToUtf16(typed)) return Utf16ToUtf8(*decoded);
    const std::string& encoding = Console().TerminalEncoding();
    if (encoding == "UTF-8") return SanitizeUtf8(typed);
    return Utf16ToUtf8(EncodingToUtf16(typed, encoding));
}

std::string TerminalTextEncodings()
{
    std::string names = Console().TerminalEncoding();
    if (const unsigned code_page = AnsiCodePage(); code_page != 0) names += " / CP" + std::to_string(code_page);
    return names;
}

std::string TypedFileName(std::string_view typed)
{
    if (AnsiCodePage() == 0) return std::string(typed);
    return TerminalTextToUtf8(typed);
}

}  // namespace platform
