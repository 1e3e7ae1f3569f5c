#pragma once
// Messages as data: one constant entry per finding.
//
// An entry holds, per language, the pieces the finding prints in order, and
// the variants that some pipelines print instead. Layout (line ends, record
// line breaks, the stream a piece goes to) is part of the pieces, so a
// check's code only names the entry and passes its arguments:
//
//   inline constexpr Msg kUselessComma =
//       Msg(Kind::Warning)
//           .Ja("{head}指標レジスターの記述がないのだから {1} つ目のオペランドの右のコンマは不要です。{br}")
//           .Ja(kSetNA, "{head}{br}指標レジスターの記述がないのだから {1} つ目のオペランドの右のコンマは不要です。{br}")
//           .En("{head}A comma is found at the right side of the operand. This comma is of no use. {br}")
//           .En(kSetNA, "{head}{br}A comma is found at the right side of the operand. {br}This comma is of no use. {br}");
//
//   Report(pipe, cs, kUselessComma, line, {k});
//
// The pieces are written in a small markup. Plain text is printed as it
// stands (UTF-8 literals); marks stand in braces:
//
//   {head}          the kind's prefix and the line: "エラー： n 行目： " / "Error : line n: "
//   {head-}         the same without the English colon: "Error : line n"
//   {prefix}        the kind's prefix alone
//   {line} {line-}  the line part alone, with or without the English colon
//   {1} .. {9}      argument n as it stands: a number, source text, or Words
//   {q1} .. {q9}    argument n quoted: a blank, '"', the text, '"', a blank
//   {k1} .. {k9}    argument n as a constant number: "k 番目の定数： " / " Constant Nr=k"
//                   (the argument is the 0-based constant index)
//   {n1} .. {n9}    argument n as a 1-based line number (the argument is a line index)
//   {o1} .. {o9}    argument n as an English ordinal: "1st", "2nd", "3rd", "4th" ...
//   {s1} .. {s9}    argument n quoted as the record's subject; prints nothing
//   {br}            a line end (it also closes the record line)
//   {br-joined}     a line end that the record keeps inside one line ("\n")
//   {rec-br}        a record-only line break
//   {rec-off} {rec-on}  print without recording, and back
//   {rec-here}      forget what the record holds so far
//   {rec-head}      the head pieces go into the record too
//   {narrow} {wide} the following pieces go to the narrow / wide door of the
//                   console (the characters are the same either way)
//   {sel1:a|b|c}    a choice by argument n as a number: 0 picks a, 1 picks b,
//                   and so on; past the last option, the last. The options
//                   are markup themselves (no literal braces inside):
//                   "{sel1:|One program| {1} programs}"
//   {{  }}          a literal brace
//
// Adjacent string literals keep the pieces of a long text apart where it
// helps a reviewer: "Error : " "line " ... . The markup is checked when the
// entry is compiled: an unknown mark does not build.
//
// Variants: Ja()/En() without a set give the text of every pipeline; with a
// set they override it for those pipelines. A later variant wins where sets
// overlap. Both() gives one text for both languages (program errors that
// print in English whatever the language).
//
// Entries also say how the finding counts and files: the kind picks the
// prefix, the counter and the record kind (model/finding.h); Counts() and
// Files() override the counter and the pipelines that file a MsgRecW;
// FilesNarrow() names the pipelines that file a narrow MsgRecA instead,
// FilesKindAndLineOnly() those that file a record holding only the kind
// and the line, and RecordKind() the kind code a record carries when it
// is not the kind's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

#include "model/finding.h"
#include "model/finding_pipeline.h"

namespace findings {

namespace markup {

// The marks that take an argument number, by their letter ('\0' for {n}).
inline constexpr std::string_view kArgMarkLetters = "qknos";

inline constexpr std::array<std::string_view, 14> kPlainMarks = {
    "head", "head-", "prefix", "line", "line-", "br", "br-joined",
    "rec-br", "rec-off", "rec-on", "rec-here", "rec-head", "narrow", "wide",
};

constexpr bool IsArgMark(std::string_view mark)
{
    if (mark.size() == 1) return mark[0] >= '1' && mark[0] <= '9';
    if (mark.size() != 2) return false;
    return kArgMarkLetters.find(mark[0]) != std::string_view::npos && mark[1] >= '1' && mark[1] <= '9';
}

// The head of a choice mark: "sel" and the argument's digit, then ':'.
inline constexpr std::string_view kChoice = "sel";
constexpr bool IsChoice(std::string_view mark)
{
    return mark.size() >= 5 && mark.substr(0, 3) == kChoice && mark[3] >= '1' && mark[3] <= '9' && mark[4] == ':';
}

// The '}' that closes the mark whose '{' stands at `open`, over the marks
// nested in a choice; npos when it is not closed.
constexpr std::size_t CloseOf(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Option k of a choice's options ("a|b|c", split where no mark is open);
// the last one when there are fewer.
constexpr std::string_view OptionOf(std::string_view options, std::int64_t k)
{
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == '{') ++depth;
        if (options[i] == '}') --depth;
        if (options[i] == '|' && depth == 0) {
            if (k <= 0) return options.substr(start, i - start);
            --k;
            start = i + 1;
        }
    }
    return options.substr(start);
}

constexpr bool IsValid(std::string_view text);

constexpr bool IsMark(std::string_view mark)
{
    if (IsArgMark(mark)) return true;
    if (IsChoice(mark)) {
        const std::string_view options = mark.substr(5);
        for (std::int64_t k = 0;; ++k) {
            const std::string_view option = OptionOf(options, k);
            if (option.find("{{") != std::string_view::npos || option.find("}}") != std::string_view::npos ||
                !IsValid(option)) {
                return false;
            }
            if (option.data() + option.size() == options.data() + options.size()) return true;
        }
    }
    for (std::string_view m : kPlainMarks) {
        if (m == mark) return true;
    }
    return false;
}

// Whether the markup is well formed: every '{' opens a known mark or is
// doubled, every '}' closes a mark or is doubled.
constexpr bool IsValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return false;
        }
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = CloseOf(text, i);
        if (close == std::string_view::npos || !IsMark(text.substr(i + 1, close - i - 1))) return false;
        i = close;
    }
    return true;
}

}  // namespace markup

// A piece list in markup; a malformed one stops the build.
class Markup {
public:
    consteval Markup(const char* text) : text_(text)
    {
        if (!markup::IsValid(text_)) throw "malformed message markup";
    }
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

// A text in both languages, chosen by the check: an argument of a message.
struct Words {
    std::string_view ja;
    std::string_view en;
};

// A text in both languages that checks pass as an argument (a name, a
// word), with overrides per set of pipelines where one pipeline words it
// differently; a later override wins. No marks: For() gives the Words one
// pipeline passes.
class Phrase {
public:
    constexpr Phrase(std::string_view ja, std::string_view en)
    {
        ja_.fill(ja);
        en_.fill(en);
    }
    constexpr Phrase Ja(PipeSet set, std::string_view text) const { return With(set, text, true); }
    constexpr Phrase En(PipeSet set, std::string_view text) const { return With(set, text, false); }
    constexpr Words For(PipelineId id) const
    {
        const auto i = static_cast<std::size_t>(id);
        return Words{ja_[i], en_[i]};
    }

private:
    using Texts = std::array<std::string_view, kPipelineCount>;
    constexpr Phrase With(PipeSet set, std::string_view text, bool japanese) const
    {
        Phrase p = *this;
        Texts& t = japanese ? p.ja_ : p.en_;
        for (std::size_t i = 0; i < kPipelineCount; ++i) {
            if (set.Has(static_cast<PipelineId>(i))) t[i] = text;
        }
        return p;
    }
    Texts ja_{};
    Texts en_{};
};

// An argument of a message: a number, source text (CP932 or UTF-16), or a
// message text of the check's choosing.
using MsgArg = std::variant<std::int64_t, std::string_view, std::u16string_view, Words>;

class Msg {
public:
    static constexpr std::size_t kMaxVariants = 16;

    constexpr explicit Msg(Kind kind) : kind_(kind) {}

    constexpr Msg Ja(Markup text) const { return With(true, kSetAll, text); }
    constexpr Msg En(Markup text) const { return With(false, kSetAll, text); }
    constexpr Msg Ja(PipeSet set, Markup text) const { return With(true, set, text); }
    constexpr Msg En(PipeSet set, Markup text) const { return With(false, set, text); }
    constexpr Msg Both(Markup text) const { return Ja(text).En(text); }
    constexpr Msg Both(PipeSet set, Markup text) const { return Ja(set, text).En(set, text); }

    // The counter the finding raises, instead of the kind's.
    constexpr Msg Counts(Counter counter) const
    {
        Msg m = *this;
        m.counter_ = counter;
        return m;
    }
    // The pipelines in which the finding files a full MsgRecW; the others
    // file none. Without it, the pipeline decides (model/finding_pipeline.h).
    constexpr Msg Files(PipeSet set) const
    {
        Msg m = *this;
        m.files_ = set;
        return m;
    }

    // The pipelines in which the finding files a narrow MsgRecA (with the
    // printed lines) in place of whatever else they would file.
    constexpr Msg FilesNarrow(PipeSet set) const
    {
        Msg m = *this;
        m.files_narrow_ = set;
        return m;
    }
    // The pipelines that file a record holding only the kind and the line
    // (instead of a full record, or of none).
    constexpr Msg FilesKindAndLineOnly(PipeSet set) const
    {
        Msg m = *this;
        m.kind_and_line_only_ = set;
        return m;
    }
    // The kind code of the record, instead of the kind's.
    constexpr Msg RecordKind(std::int32_t kind_code) const
    {
        Msg m = *this;
        m.record_kind_ = kind_code;
        return m;
    }

    constexpr Kind GetKind() const { return kind_; }
    constexpr std::optional<Counter> GetCounter() const { return counter_; }
    constexpr std::optional<PipeSet> GetFiles() const { return files_; }
    constexpr std::optional<PipeSet> GetFilesNarrow() const { return files_narrow_; }
    constexpr PipeSet GetKindAndLineOnly() const { return kind_and_line_only_; }
    constexpr std::optional<std::int32_t> GetRecordKind() const { return record_kind_; }

    // The pieces a pipeline prints in a language; empty when none were given.
    constexpr std::string_view Pieces(PipelineId id, bool japanese) const
    {
        for (std::size_t i = count_; i-- > 0;) {
            const Variant& v = variants_[i];
            if (v.japanese == japanese && v.set.Has(id)) return v.text;
        }
        return {};
    }

private:
    struct Variant {
        bool japanese = false;
        PipeSet set{};
        std::string_view text;
    };

    constexpr Msg With(bool japanese, PipeSet set, Markup text) const
    {
        if (count_ >= kMaxVariants) throw "too many variants in one message";
        Msg m = *this;
        m.variants_[m.count_++] = Variant{japanese, set, text.Text()};
        return m;
    }

    Kind kind_;
    std::optional<Counter> counter_;
    std::optional<PipeSet> files_;
    std::optional<PipeSet> files_narrow_;
    PipeSet kind_and_line_only_{};
    std::optional<std::int32_t> record_kind_;
    std::array<Variant, kMaxVariants> variants_{};
    std::size_t count_ = 0;
};

// Prints the pieces of msg for the finding's pipeline and language through
// f; `line` is the 0-based line of the head marks and of the record. An
// argument mark without an argument prints nothing.
void Say(Finding& f, const Msg& msg, std::int32_t line, std::initializer_list<MsgArg> args = {});

// Builds the finding that msg describes (its kind, counter and records) on
// `object` in the language `lang_index` (0 Japanese), prints it and finishes
// it: counted and filed when this returns.
void Report(const Pipeline& pipe, TDspMsgBase& object, int lang_index, const Msg& msg, std::int32_t line,
            std::initializer_list<MsgArg> args = {});

// The same for objects that carry their own LangIndex.
template <class Obj>
    requires std::is_base_of_v<TDspMsgBase, Obj> && requires(Obj& o) { o.LangIndex; }
void Report(const Pipeline& pipe, Obj& object, const Msg& msg, std::int32_t line,
            std::initializer_list<MsgArg> args = {})
{
    Report(pipe, object, static_cast<int>(object.LangIndex), msg, line, args);
}

// Sets up a finding as msg describes it (counter, records), for checks that
// print more than one entry in one finding or do work between the pieces.
void Configure(Finding& f, const Msg& msg);

}  // namespace findings
