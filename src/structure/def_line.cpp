/*
 * Checks that each program's DC and DS lines come after all its instruction lines. For program i
 * it walks from the START line up to, but not including, END, noting the first DC or DS line and
 * the last line with any other opcode. If an instruction comes after the first DC or DS line, it
 * reports on that DC or DS line with the program's number and returns -1. Otherwise it records the
 * first DC or DS line (or none) as the program's DefLine.
 */
#include "structure/def_line.h"

#include <optional>

#include "model/message.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"
#include "structure/structure_text.h"

namespace structure {

namespace {

// ---- Findings -----------------------------------------------------------------
// On the first DC or DS line; {1} the program's number.
inline constexpr findings::Msg kMisplaced =
    findings::Msg(findings::Kind::Error)
        .Ja("{head}{1} 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END "
            "アセンブラ命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。{br}")
        .En("{head}Prgram Nr. {1}: Both DC and DS are assembler instructions. {rec-br}"
            "They must be described behind all the machine language instructions and macro instructions, and in "
            "front of END assembler instruction. {br}")
        .En(findings::kSetNarrowRecords,
            "{head}Prgram Nr. {1}: Both DC and DS are assembler instructions. They must be described between all the "
            "machine instructions and END assembler instruction. (Spec. of orvane) It improves readability of the "
            "source codes. {br}");

}  // namespace

// ---- The members, described -------------------------------------------------

const DefLineDesc kDetDefLineNWCS{findings::kNW};
const DefLineDesc kDetDefLineNACS{findings::kNA};

// i is a program index, not a line index.
template <class A>
int DetDefLine(const Ctx& c, const DefLineDesc& d, std::int32_t i)
{
    using Char = typename A::Char;
    using Text = typename A::Text;
    // Built in the check's character type so they compare with the opcode of narrow and wide text
    // alike.
    const Text kDC = text::Ascii<Char>("DC");
    const Text kDS = text::Ascii<Char>("DS");
    const std::optional<line_access::LineSpan> prg = A::Program(c, i);
    // An index outside the records returns 0 without touching DefLine.
    if (!prg) return 0;

    std::optional<std::int32_t> first_def;  // the first DC or DS line
    std::optional<std::int32_t> last_code;  // the last line with another opcode word
    // END is excluded; START is included but stands before any DC or DS line, so it cannot trigger
    // the finding.
    for (std::int32_t k = prg->start; k < prg->end; ++k) {
        // A missing line ends the scan, and the lines after it take no part.
        if (!A::HasLine(c, k)) break;
        const auto op = A::Opcode(c, k);
        if (op == kDC || op == kDS) {
            if (!first_def) first_def = k;
        } else if (!op.empty()) {
            last_code = k;
        }
    }
    if (first_def && last_code && *last_code > *first_def) {
        // Programs are numbered from 1 in the message, so i + 1.
        findings::Report(d.pipe, c.cs, kMisplaced, *first_def, {static_cast<std::int64_t>(i) + 1});
        return -1;
    }
    // nullopt when the program has no DC or DS line.
    A::SetDefLine(c, i, first_def);
    return 0;
}

#define ORVANE_STRUCTURE_INSTANTIATE(A) \
    template int DetDefLine<A>(const Ctx&, const DefLineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_STRUCTURE_INSTANTIATE)
#undef ORVANE_STRUCTURE_INSTANTIATE

}  // namespace structure

ORVANE_DEF_LINE_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
