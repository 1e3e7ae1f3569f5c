/*
 * Cuts the operand field of each program line into at most four operand slots and counts them.
 * ExtractOprndsInPrg walks the lines of one program, puts each line's operand copy in a SplitState
 * and calls ExtractOprnd once per slot until it reports the field exhausted or an error.
 * ExtractOprnd moves the state's read position and slot number on between calls. The storage
 * accessor A then gets the slots and the count, and its kBuffers flag decides which lines are
 * visited and how an empty field is handled.
 */
#include "lexer/operand_slots.h"

#include "lexer/line_analysis_texts.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"

namespace lexer {

namespace {

template <class C>
void ReportLiteral(const findings::Pipeline& out, TCorrectScode& cs, const SplitState<C>& st, const findings::Msg& msg)
{
    findings::Report(out, cs, msg, st.line, {st.src});
}

}  // namespace

template <class C>
int ExtractOprnd(const findings::Pipeline& out, TCorrectScode& cs, SplitState<C>& st)
{
    // Outside slots 1..4 nothing is read or changed, and 1 reports the field exhausted.
    if (st.k < 1 || st.k > 4) return 1;
    Text<C>& slot = st.slots[static_cast<std::size_t>(st.k - 1)];
    slot.clear();
    const View<C> src = st.src;
    for (;;) {
        // A run of characters that neither end an operand nor may open a
        // literal goes into the slot as it is, in one piece.
        std::size_t run = st.pos;
        while (run < src.size()) {
            const C r = src[run];
            if (r == C(0) || r == C(',') || r == C('=') || IsWhite(r)) break;
            ++run;
        }
        if (run > st.pos) {
            slot.append(src.substr(st.pos, run - st.pos));
            st.pos = run;
        }
        // Past the run, c is a separator or '='. Only one blank directly before a comma joins that
        // comma here: with "A  ,B" the first blank takes the blank branch below, and the next
        // call's slot then holds just ",".
        const C c = CharAt(src, st.pos);
        const C c2 = CharAt(src, st.pos + 1);
        // The end of an operand.
        if (c == C(0) || c == C(',') || (IsWhite(c) && c2 == C(','))) {
            while (IsWhite(CharAt(src, st.pos))) ++st.pos;
            // A trailing comma stays in the slot and k is raised with result 0, so "A," gives slot
            // 1 "A," and the caller's loop then stops on the zero character.
            if (CharAt(src, st.pos) == C(',')) {
                slot += C(',');
                ++st.pos;
                while (IsWhite(CharAt(src, st.pos))) ++st.pos;
                ++st.k;
                return 0;
            }
            ++st.k;
            return 1;
        }
        // A literal character constant, taken whole.
        if (c == C('=') && IsApost(c2)) {
            slot += c;
            slot += c2;
            st.pos += 2;
            for (;;) {
                const C d = CharAt(src, st.pos);
                if (d == C(0)) {
                    // An error leaves k unchanged, so the slot holding the partial literal is not
                    // counted.
                    ReportLiteral(out, cs, st, texts::kLiteRunsToEnd);
                    return 1;
                }
                if (!IsApost(d)) {
                    slot += d;
                    ++st.pos;
                    continue;
                }
                const C after = CharAt(src, st.pos + 1);
                if (IsApost(after)) {  // '' stands for one apostrophe
                    slot += d;
                    slot += after;
                    st.pos += 2;
                    continue;
                }
                // A closing apostrophe must be followed by a separator. After the break the outer
                // loop's end test decides how the operand ends: "='A''B',X" puts "='A''B'," in the
                // slot.
                if (after == C(0) || IsWhite(after) || after == C(',')) {
                    slot += d;
                    ++st.pos;
                    break;
                }
                ReportLiteral(out, cs, st, texts::kLiteStrayAfter);
                return 1;
            }
            continue;
        }
        // A blank without a comma ends the operand.
        if (IsWhite(c)) {
            // Only this one blank is skipped; any further blank is met first by the next call.
            ++st.pos;
            ++st.k;
            return 0;
        }
        slot += c;
        ++st.pos;
    }
}

template <class A>
int ExtractOprndsInPrg(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    // The char table visits the END line and skips its DC/DS block; the
    // others skip the DC lines.
    const LineRange r = ProgramLines<A>(c, i, d.dc_ds_block_apart ? EndLine::kIncluded : EndLine::kExcluded);
    const LineRange block = DcDsBlock<A>(c, d, i);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        // With dc_ds_block_apart, lines inside the program's DC/DS block are skipped; otherwise
        // every line whose opcode is DC is skipped.
        if (d.dc_ds_block_apart ? (j >= block.first && j < block.end) : EqualsAscii(A::Opcode(c, j), "DC")) continue;
        if constexpr (A::kBuffers) {
            if (A::Opcode(c, j).empty() || A::Field(c, j).empty() || !A::HasStore(c, j, 0)) continue;
        }
        // src owns the text that st.src views, so it must stay alive for the whole split of this
        // line.
        const Text<C> src(A::Oprnd(c, j, 0));
        // For inline storages an empty operand field clears all four slots, and the count is reset
        // only with dc_ds_block_apart.
        if (!A::kBuffers && src.empty()) {
            for (int k = 1; k <= 4; ++k) A::SetOprnd(c, j, k, {});
            if (d.dc_ds_block_apart) A::SetOprndCount(c, j, 0);
            continue;
        }

        SplitState<C> st;
        st.line = j;
        st.src = src;
        while (CharAt(st.src, st.pos) != C(0)) {
            // Once three operands are split, slot 4 takes the rest verbatim without raising k, so
            // the count stays 3.
            if (st.k == 4) {
                st.slots[3] = Text<C>(st.src.substr(st.pos));
                break;
            }
            if (ExtractOprnd(d.out, c.cs, st) == 1) break;
        }
        // k starts at 1 and each ended operand raises it, so k - 1 is the number of operands
        // ended.
        A::SetOprndCount(c, j, st.k - 1);

        // A slot without a buffer keeps nothing, and its text is empty.
        for (int k = 1; k <= 4; ++k) {
            A::SetOprnd(c, j, k, st.slots[static_cast<std::size_t>(k - 1)]);
            // The slot copy mirrors the stored operand only where slot k has a store.
            A::SetSlotCopy(c, j, k, A::HasStore(c, j, k) ? A::Oprnd(c, j, k) : View<C>());
        }
    }
    return 0;
}

// Explicit instantiations for both character widths, every record storage and the char table, so
// the template bodies can stay in this file.
template int ExtractOprnd(const findings::Pipeline&, TCorrectScode&, SplitState<char>&);
template int ExtractOprnd(const findings::Pipeline&, TCorrectScode&, SplitState<char16_t>&);
#define ORVANE_LEXER_INSTANTIATE(A) template int ExtractOprndsInPrg<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE
template int ExtractOprndsInPrg<line_access::CharTable>(const Ctx&, const LineDesc&, std::int32_t);

}  // namespace lexer

// Wrappers on the process's checker, each bound to one pipeline: kNW, kNA or kNH.
int ExtractOprnd5NW(lexer::SplitState<char16_t>& st) { return lexer::ExtractOprnd(findings::kNW, *pCorrectScode, st); }
int ExtractOprnd4NA(lexer::SplitState<char>& st) { return lexer::ExtractOprnd(findings::kNA, *pCorrectScode, st); }
int ExtractOprnd4N(lexer::SplitState<char>& st) { return lexer::ExtractOprnd(findings::kNH, *pCorrectScode, st); }

ORVANE_OPERAND_SLOT_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
