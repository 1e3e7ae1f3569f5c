/*
 * Turns a Msg entry into output through a Finding. Report builds the finding, Configure applies
 * the entry's counter and filing choices, and Say stores the line and walks the markup of the
 * pipeline's language. PutPieces gathers plain text, flushes it before each mark and hands the
 * mark to PutMark. PutMark routes argument marks to PutArgMark and feeds a choice's selected
 * option back into PutPieces with the same arguments.
 */
#include "model/message.h"

#include <cstddef>
#include <type_traits>

#include "model/text_utils_convert.h"

namespace findings {

namespace {

// Maps an argument digit to its 0-based position: '1' is the first argument. '3' with two
// arguments gives n = 2, which is not below 2, so the result is null.
const MsgArg* ArgAt(std::initializer_list<MsgArg> args, char digit)
{
    const auto n = static_cast<std::size_t>(digit - '1');
    return n < args.size() ? args.begin() + n : nullptr;
}

// An argument as it stands.
void PutArg(Finding& f, const MsgArg& arg)
{
    // Numbers go to Value and Words go to Text with both languages. The remaining alternatives are
    // narrow or wide source text, and they go to Src.
    std::visit(
        [&f](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                f.Value(value);
            } else if constexpr (std::is_same_v<T, Words>) {
                f.Text(value.ja, value.en);
            } else {
                f.Src(value);
            }
        },
        arg);
}

// An argument quoted, as the printed text or as the record's subject.
void PutQuoted(Finding& f, const MsgArg& arg, bool as_subject)
{
    // Every alternative becomes one UTF-16 view. A number becomes its ASCII digits, Words supplies
    // the text of the finding's language converted from UTF-8, and source text passes as it is.
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                const std::u16string digits = AsciiToStrW(std::to_string(value));
                as_subject ? f.Subject(std::u16string_view(digits)) : f.Quoted(std::u16string_view(digits));
            } else if constexpr (std::is_same_v<T, Words>) {
                const std::u16string text = Utf8ToStrW(f.Japanese() ? value.ja : value.en);
                as_subject ? f.Subject(std::u16string_view(text)) : f.Quoted(std::u16string_view(text));
            } else {
                as_subject ? f.Subject(value) : f.Quoted(value);
            }
        },
        arg);
}

// A non-number argument reads as 0, so a {k}, {n} or {o} mark or a choice given text acts as if
// given zero.
std::int64_t NumberOf(const MsgArg& arg)
{
    const auto* n = std::get_if<std::int64_t>(&arg);
    return n != nullptr ? *n : 0;
}

void PutArgMark(Finding& f, std::string_view mark, std::initializer_list<MsgArg> args)
{
    // "q2" gives letter 'q' and digit '2', while "2" gives letter '\0'. In both forms the digit is
    // the last character.
    const char letter = mark.size() == 2 ? mark[0] : '\0';
    const MsgArg* arg = ArgAt(args, mark.back());
    if (arg == nullptr) return;
    switch (letter) {
        case '\0': PutArg(f, *arg); break;
        case 'q': PutQuoted(f, *arg, false); break;
        case 's': PutQuoted(f, *arg, true); break;
        // The 64-bit argument is narrowed to 32 bits.
        case 'k': f.ConstantNr(static_cast<std::int32_t>(NumberOf(*arg))); break;
        case 'n': f.LineNo(static_cast<std::int32_t>(NumberOf(*arg))); break;
        case 'o': f.Ordinal(static_cast<std::int32_t>(NumberOf(*arg))); break;
        default: break;
    }
}

void PutPieces(Finding& f, std::string_view text, std::int32_t line, std::initializer_list<MsgArg> args);

void PutMark(Finding& f, std::string_view mark, std::int32_t line, std::initializer_list<MsgArg> args)
{
    // In "sel1:a|b", mark[3] is the argument digit and substr(5) is everything after ':'. For
    // "{sel1:|One program| {1} programs}" with argument 5, there are only three options, so the
    // last one is chosen, and its {1} then prints 5. A missing argument picks the first option.
    if (markup::IsChoice(mark)) {
        const MsgArg* arg = ArgAt(args, mark[3]);
        PutPieces(f, markup::OptionOf(mark.substr(5), arg != nullptr ? NumberOf(*arg) : 0), line, args);
    } else if (markup::IsArgMark(mark)) {
        PutArgMark(f, mark, args);
    } else if (mark == "head") {
        f.Head(line);
    } else if (mark == "head-") {
        f.Head(line, Finding::kNoColon);
    } else if (mark == "prefix") {
        f.Prefix();
    } else if (mark == "line") {
        f.LineNr(line);
    } else if (mark == "line-") {
        f.LineNr(line, Finding::kNoColon);
    } else if (mark == "br") {
        f.Endl();
    } else if (mark == "br-joined") {
        f.EndlJoined();
    } else if (mark == "rec-br") {
        f.RecordBreak();
    } else if (mark == "rec-off") {
        f.RecordOff();
    } else if (mark == "rec-on") {
        f.RecordOn();
    } else if (mark == "rec-here") {
        f.RecordFromHere();
    } else if (mark == "rec-head") {
        f.HeadInRecord();
    } else if (mark == "narrow") {
        f.Door(false);
    } else if (mark == "wide") {
        f.Door(true);
    }
}

// Prints a piece list: plain text, and marks (a choice prints the pieces of
// its option).
void PutPieces(Finding& f, std::string_view text, std::int32_t line, std::initializer_list<MsgArg> args)
{
    std::string plain;  // the text since the last mark, braces unescaped
    auto flush = [&]() {
        if (!plain.empty()) f.Text(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled brace adds one brace to the text and skips its twin, so "{{" prints "{".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            plain += c;
            ++i;
            continue;
        }
        if (c != '{') {
            plain += c;
            continue;
        }
        // CloseOf counts depth, so the braces of marks nested inside a choice do not end the outer
        // mark early.
        const std::size_t close = markup::CloseOf(text, i);
        if (close == std::string_view::npos) break;  // the markup is checked when it is built
        // Flushing first keeps the plain text ahead of whatever the mark prints.
        flush();
        PutMark(f, text.substr(i + 1, close - i - 1), line, args);
        // The loop's ++i then resumes just past the closing brace.
        i = close;
    }
    // Prints any text after the last mark.
    flush();
}

}  // namespace

void Configure(Finding& f, const Msg& msg)
{
    if (const auto counter = msg.GetCounter()) f.CountIn(*counter);
    // Without Files, the filing decision is left as the Finding sets it.
    if (const auto files = msg.GetFiles()) {
        if (f.Pipe().In(*files)) {
            f.Record();
        } else {
            f.NoRecord();
        }
    }
    if (const auto narrow = msg.GetFilesNarrow(); narrow && f.Pipe().In(*narrow)) f.RecordA();
    if (f.Pipe().In(msg.GetKindAndLineOnly())) f.RecordKindAndLineOnly();
    if (const auto code = msg.GetRecordKind()) f.RecordKind(*code);
}

void Say(Finding& f, const Msg& msg, std::int32_t line, std::initializer_list<MsgArg> args)
{
    // The line is stored before any piece prints. An entry with no text for this pipeline and
    // language gives empty pieces, which print nothing.
    f.RecordLine(line);
    PutPieces(f, msg.Pieces(f.Pipe().id, f.Japanese()), line, args);
}

void Report(const Pipeline& pipe, TDspMsgBase& object, int lang_index, const Msg& msg, std::int32_t line,
            std::initializer_list<MsgArg> args)
{
    // The finding lives only in this call, and it is configured before any piece prints.
    Finding f(pipe, object, lang_index, msg.GetKind());
    Configure(f, msg);
    Say(f, msg, line, args);
}

}  // namespace findings
