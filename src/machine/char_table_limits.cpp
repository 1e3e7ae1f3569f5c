/*
 * Checks a char-table program's memory needs against the limits. CkMaxMemory sums the words of the
 * program's rows, then tests the DC/DS and literal word counts kept on the checker, and last the
 * total through CkMaxMemoryTotal.
 */
#include "machine/char_table_limits.h"

#include <algorithm>

#include "machine/char_table_limits_texts.h"
#include "machine/char_table_rows.h"
#include "model/basic_data.h"

namespace machine {

int CkMaxMemoryTotal(TCorrectScode& cs, std::int64_t total, std::int32_t line)
{
    if (total <= kMaxMemoryN) return 0;
    // Above 3500 words, totals up to 65536 report the simulator limit (2) and larger ones the
    // machine's (1): a total of 4000 gives 2.
    if (total > kComet2Words) {
        findings::Report(findings::kNH, cs, texts::kTotalOverComet2, line, {total});
        return 1;
    }
    findings::Report(findings::kNH, cs, texts::kTotalOverSimulator, line, {total});
    return 2;
}

int CkMaxMemory(const line_access::Ctx& c, std::int32_t)
{
    TCorrectScode& cs = c.cs;
    std::int64_t code_words = 0;
    const std::int32_t end = std::min(cs.RetLineCS, line_access::CharTable::kMaxLines);
    // Rows run from the start row up to but not including the return line, clipped to the table; a
    // row of unknown size is reported and adds nothing.
    for (std::int32_t r = std::max(cs.StartRowCS, 0); r < end; ++r) {
        const CharTableRowWords row = RowWordsN(c, r);
        if (row.words) {
            code_words += *row.words;
        } else {
            findings::Report(findings::kNH, cs, texts::kRowWordsUnknownCk, r);
        }
    }
    const std::int32_t dcds_words = cs.max_rl_memory_d;
    // Only the first exceeded limit is reported. The message gives the excess but the result is
    // the count itself, so 3600 DC/DS words report 100 and return 3600.
    if (dcds_words > TCorrectScode::MaxMemoryDCDS) {
        findings::Report(findings::kNH, cs, texts::kDcdsWordsOver, 0,
                         {std::int64_t{dcds_words} - TCorrectScode::MaxMemoryDCDS});
        return dcds_words;
    }
    const std::int32_t literal_words = cs.max_rl_memory_l;
    if (literal_words > TCorrectScode::MaxMemoryLiteral) {
        findings::Report(findings::kNH, cs, texts::kLiteralWordsOver, 0,
                         {std::int64_t{literal_words} - TCorrectScode::MaxMemoryLiteral});
        return literal_words;
    }
    const int total = CkMaxMemoryTotal(cs, code_words + dcds_words + literal_words, cs.RetLineCS);
    return total > 0 ? total : 0;
}

}  // namespace machine

int CkMaxMemoryTotal(std::int64_t total, std::int32_t line)
{
    return machine::CkMaxMemoryTotal(*pCorrectScode, total, line);
}

int CkMaxMemory(std::int32_t p)
{
    return machine::CkMaxMemory(line_access::Globals(), p);
}
