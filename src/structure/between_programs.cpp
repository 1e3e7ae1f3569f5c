/*
 * Looks for stray text between consecutive programs: for each pair it walks the lines after one
 * program's END and before the next one's START, trims each working text and reports the first
 * line that keeps any text. If that text is exactly one full-width space, a note joins the same
 * finding. The check stops at that first finding. A description chooses the finding pipeline and
 * whether TABs count as text. The template is instantiated here for each record storage and for
 * the character table, and the members named in the header are defined from it.
 */
#include "structure/between_programs.h"

#include <cstdint>

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// {1} the trimmed text. The Japanese record keeps the three texts as three
// lines (the quoted text is its subject); the English record starts with the
// printed first line, head included.
inline constexpr Msg kTextBetween =
    Msg(Kind::Error)
        .Ja("{s1}{head}{rec-off}{q1}{rec-on}プログラムとプログラムの間にソースコードがある。{rec-br}"
            "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。{rec-br}"
            "コメント記号(;)を前置する、あるいは、削除する。{br}")
        .En("{s1}{rec-head}{head}{q1} {br}: There are some unknown string between two programs. {rec-br}"
            "There are some unknown string between END and START. {rec-br}"
            "It should be deleted. Or a comment mark(;) {rec-br}"
            "is expected at the left side of the description.{br}")
        .Ja(findings::kSetNarrowRecords,
            "{head}{q1}プログラムとプログラムの間にソースコードがある。END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。"
            "コメント記号(;)を前置する、あるいは、削除する。{br}")
        .En(findings::kSetNarrowRecords,
            "{head}{q1} : There are some unknown string between two programs. "
            "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
            "is expected at the left side of the description.{br}")
        .Ja(findings::kSetNH,
            "{head}{q1}プログラムとプログラムの間にソースコードがある。{br}"
            "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。{br}"
            "コメント記号(;)を前置する、あるいは、削除する。{br}")
        .En(findings::kSetNH,
            "{head}{q1} : There are some unknown string between programs.{br}"
            "There are some unknown string between END and START.{br}"
            "It should be deleted. Or a comment mark(;) is expected at the left side.{br}");
// After it, on a text that is one full-width space.
inline constexpr Msg kZenSpaceNote =
    Msg(Kind::Error)
        .Ja("それは「全角の空白」文字である。{rec-br}「全角の空白」文字は、コメントの中を除き、"
            "CASL2では使うことができない。 {br}")
        .En("It is not a 1-byte space, but a 2-byte one.  {rec-br}A 2-byte space is not allowed for use in CASL2. {br}")
        .Ja(findings::kSetNH,
            "それは「全角の空白」文字である。{br}「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 {br}")
        .En(findings::kSetNarrow,
            "It is not a 1-byte space, but a 2-byte one.  {br}A 2-byte space is not allowed for use in CASL2. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const BetweenDesc kIsAnySrcOutsideSartEndNWCS{findings::kNW, false};
// Narrow pipeline; blanks and TABs are both trimmed.
const BetweenDesc kIsAnySrcOutsideSartEndNACS{findings::kNA, false};
// With true, only blanks are trimmed, so a line holding just a TAB is reported as text.
const BetweenDesc kIsThereAnySrcOutsideSartEndInMultPrgsCS{findings::kNH, true};

namespace {

// The text without its blanks (and TABs, unless `blanks_only`) at both ends.
template <class Char>
std::basic_string<Char> Trimmed(std::basic_string_view<Char> t, bool blanks_only)
{
    // text::Trim removes blanks and TABs alike.
    if (!blanks_only) return text::Trim(t);
    const std::size_t first = t.find_first_not_of(Char(' '));
    // A line of blanks only trims to empty, and the caller skips it.
    if (first == std::basic_string_view<Char>::npos) return {};
    // From the first to the last non-blank character: "  X " gives first 2 and last 2, so one
    // character, "X".
    return std::basic_string<Char>(t.substr(first, t.find_last_not_of(Char(' ')) - first + 1));
}

}  // namespace

// Returns -1 on the first finding and 0 when nothing stands between any two programs.
template <class A>
int TextBetweenPrograms(const Ctx& c, const BetweenDesc& d)
{
    using Text = typename A::Text;
    using View = typename A::View;
    // The loop needs a next program, so with zero or one program it never runs and the result is
    // 0.
    for (std::int32_t p = 0; p + 1 < A::ProgramCount(c); ++p) {
        // The gap runs from the line after END up to the line before the next START; when START
        // follows END directly, from equals to and no line is read.
        const std::int32_t from = A::Program(c, p)->end + 1;
        const std::int32_t to = A::Program(c, p + 1)->start;
        for (std::int32_t i = from; i < to; ++i) {
            // Trimming happens on a copy; the stored working text is left as it is.
            const Text trimmed = Trimmed<typename A::Char>(A::Work(c, i), d.trims_blanks_only);
            if (trimmed.empty()) continue;
            // One finding; the note joins its record.
            findings::Finding f(d.pipe, c.cs, kTextBetween.GetKind());
            findings::Configure(f, kTextBetween);
            // {1} is the trimmed text, so the report shows it without its surrounding blanks.
            findings::Say(f, kTextBetween, i, {View(trimmed)});
            // The comparison uses the trimmed text, so a full-width space with ASCII blanks around
            // it still gets the note.
            if (View(trimmed) == FullWidthSpace<typename A::Char>()) findings::Say(f, kZenSpaceNote, i);
            // Later lines of this gap and later gaps are not looked at once one finding is made.
            return -1;
        }
    }
    return 0;
}

// Explicit instantiations keep the template's definition in this file while every access type can
// use it.
#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int TextBetweenPrograms<A>(const Ctx&, const BetweenDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
ORVANE_STRUCTURE_INSTANTIATE(line_access::CharTable)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

// Defines the file-level members listed by the header's macro.
ORVANE_BETWEEN_PROGRAMS_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
