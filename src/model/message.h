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
// FilesKindAndLineOnly() names pipelines that file a record holding only the
// kind and the line instead, and RecordKind() the kind code a record carries
// instead of the kind's.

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

constexpr bool IsMark(std::string_view mark)
{
    if (IsArgMark(mark)) return true;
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
        // A plain walk rather than find(): entries built from a named array
        // must stay constant expressions in the sanitizer build too.
        std::size_t close = i + 1;
        while (close < text.size() && text[close] != '}') ++close;
        if (close == text.size() || !IsMark(text.substr(i + 1, close - i - 1))) return false;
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

// An argument of a message: a number, source text (CP932 or UTF-16), or a
// message text of the check's choosing.
using MsgArg = std::variant<std::int64_t, std::string_view, std::u16string_view, Words>;

class Msg {
public:
    static constexpr std::size_t kMaxVariants = 12;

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
