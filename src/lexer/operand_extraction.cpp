/*
 * Sets first operand counts and word values for each line of a program, judged from its opcode row
 * alone. ExtractAllOprnds picks one branch per row, in a fixed order. It uses CopyOprndToCom to
 * give POP, DS and no-operand lines a comment, and hands DC lines to the caller's preparation
 * function.
 */
#include "lexer/operand_extraction.h"

#include "model/casl_chars.h"
#include "lexer/opcode_words.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/text_utils_trim.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {


}  // namespace

template <class A>
int CopyOprndToCom(const Ctx& c, const LineDesc&, std::int32_t j)
{
    // An existing comment is never overwritten, and an empty field leaves the comment as it is.
    if (!A::Field(c, j).empty() && A::Comment(c, j).empty()) A::SetComment(c, j, TrimZen(A::Field(c, j)));
    return 0;
}

template <class A>
int ExtractAllOprnds(const Ctx& c, const LineDesc& d, std::int32_t i, DcOperandPreparation prepare_dc)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        const casl::OpInfo* op = RecordOp(A::Opcode(c, j));
        // Words outside the record table are left untouched.
        if (op == nullptr) continue;
        // This is read before any branch writes. That way POP and DS keep their first word, and
        // keep their previous word count unless the pipeline flag is set.
        const line_access::LineWords words = A::Words(c, j);
        if (TakesAddressFirst(*op)) {
            A::SetWordKazu(c, j, 2);
        } else if (op->family == casl::OpFamily::kDc) {
            // Runs only when the pipeline description asks for it and a function was passed. Its
            // result is dropped.
            if (d.extraction_prepares_dc && prepare_dc != nullptr) prepare_dc(j);
        } else if (TakesOneOperand(*op)) {
            CopyOprndToCom<A>(c, d, j);
            A::SetOprndCount(c, j, 1);
            A::SetWords(c, j, {words.word1, 0, d.extraction_sets_pop_ds_words ? 1 : words.kazu});
        } else if (TakesNoOperand(*op)) {
            CopyOprndToCom<A>(c, d, j);
            A::SetOprndCount(c, j, 0);
            A::SetWordKazu(c, j, 1);
        } else if (op->family == casl::OpFamily::kStart) {
            A::SetOprndCount(c, j, 0);
            // START gets no operand, both word values zeroed and a word count of one.
            A::SetWords(c, j, {0, 0, 1});
        }
        // LD .. CPL, IN and OUT: nothing here.
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(A)                                                                      \
    template int CopyOprndToCom<A>(const Ctx&, const LineDesc&, std::int32_t);                           \
    template int ExtractAllOprnds<A>(const Ctx&, const LineDesc&, std::int32_t, DcOperandPreparation);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

// These members take the DC preparation as a second argument, so they need their own wrapper
// instead of the index-member macro.
#define ORVANE_DEFINE_EXTRACTION_MEMBER(name, fn, access, desc)                     \
    int name(std::int32_t i, lexer::DcOperandPreparation prepare_dc)                \
    {                                                                               \
        return fn<line_access::access>(line_access::Globals(), desc, i, prepare_dc); \
    }
ORVANE_EXTRACTION_MEMBERS(ORVANE_DEFINE_EXTRACTION_MEMBER)
ORVANE_COMMENT_COPY_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
