/*
 * Links the char-table programs of a file one at a time. For each program it makes that program
 * current in the checker and the basic data, runs the given analysis steps, then gives its
 * labelled rows addresses from the program's start address, runs the optional address pass, and
 * lays the program in memory. SetMemory depends on the start and end rows that MakeCurrentN has
 * just set.
 */
#include "machine/loader/char_table_link.h"

#include <algorithm>

#include "machine/loader/char_table_image_texts.h"

namespace loader {

namespace {

using A = line_access::CharTable;

bool IsLabelName(std::string_view label)
{
    // Only a label whose first character is A to Z counts, so an empty label gets no address.
    return !label.empty() && label.front() >= 'A' && label.front() <= 'Z';
}

}  // namespace

void MakeCurrentN(const line_access::Ctx& c, std::int32_t i)
{
    if (i < 0 || i >= TCorrectScode::kPrgSlots || i >= TBasicData::kPrgSlotsN) return;
    TCorrectScode& cs = c.cs;
    TBasicData& b = c.b;
    const auto p = static_cast<std::size_t>(i);
    cs.StartRowCS = cs.start_line[p];
    cs.RetLineCS = cs.end_line[p];
    cs.EndRowCS = cs.end_line[p];
    b.StartLineN[p] = cs.StartRowCS;
    b.DefLineN[p] = cs.RetLineCS;
    b.EndLineN[p] = cs.EndRowCS;
    b.PrgNrN = i;
    cs.PrgNrCS = i;
    cs.ClearPrgCS();
}

void SetLabelAdrsN(const line_access::Ctx& c, std::int32_t start)
{
    TCorrectScode& cs = c.cs;
    // The loop includes EndRowCS, so the last row is clamped one below the line limit.
    const std::int32_t last = std::min(cs.EndRowCS, A::kMaxLines - 1);
    std::int64_t adr = start;
    for (std::int32_t k = std::max(cs.StartRowCS, 0); k <= last; ++k) {
        if (IsLabelName(A::Label(c, k))) cs.RowAdrCS[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(adr);
        // Every row advances the address by its word count, labelled or not. Starting at 100,
        // after rows of 2 and 1 words, the next label gets 103.
        adr += A::Words(c, k).kazu;
    }
}

int Link2(const line_access::Ctx& c, Tcomet2& m, const LinkGame& game, int lang_index,
          const CharTableLinkSteps& steps)
{
    const ImageGame image_game{game.counters, lang_index};
    c.cs.DcRowKazuCS = 0;
    c.cs.DsRowKazuCS = 0;
    const std::int32_t n = A::ProgramCount(c);
    int laid = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        MakeCurrentN(c, i);
        for (const ProgramStepN& step : steps.analysis) step(i);
        // Errors in program i return -(i + 1), so program 0 gives -1.
        if (game.sum_errors() > 0) return -(i + 1);
        SetLabelAdrsN(c, c.b.AbAdrAtStartN[static_cast<std::size_t>(i)]);
        if (steps.address_pass) steps.address_pass(i);
        if (game.sum_errors() > 0) return -(i + 1);
        laid = SetMemory(c, m, image_game, i);
        if (laid < 0) {
            findings::Report(findings::kNH, game.counters, lang_index, texts::kLinkerError, 0);
            return laid;
        }
    }
    // This is the last SetMemory result, which is 0 when every program fit, or 0 when the file has
    // no programs.
    return laid;
}

}  // namespace loader
