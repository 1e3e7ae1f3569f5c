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
    if (st.k < 1 || st.k > 4) return 1;
    Text<C>& slot = st.slots[static_cast<std::size_t>(st.k - 1)];
    slot.clear();
    const View<C> src = st.src;
    for (;;) {
        const C c = At(src, st.pos);
        const C c2 = At(src, st.pos + 1);
        // The end of an operand.
        if (c == C(0) || c == C(',') || (IsWhite(c) && c2 == C(','))) {
            while (IsWhite(At(src, st.pos))) ++st.pos;
            if (At(src, st.pos) == C(',')) {
                slot += C(',');
                ++st.pos;
                while (IsWhite(At(src, st.pos))) ++st.pos;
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
                const C d = At(src, st.pos);
                if (d == C(0)) {
                    ReportLiteral(out, cs, st, texts::kLiteRunsToEnd);
                    return 1;
                }
                if (!IsApost(d)) {
                    slot += d;
                    ++st.pos;
                    continue;
                }
                const C after = At(src, st.pos + 1);
                if (IsApost(after)) {  // '' stands for one apostrophe
                    slot += d;
                    slot += after;
                    st.pos += 2;
                    continue;
                }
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
            ++st.pos;
            ++st.k;
            return 0;
        }
        slot += c;
        ++st.pos;
    }
}

template <class Rec>
int ExtractOprndsInPrg(const LinePipe<Rec>& pipe, TBasicData& b, TCorrectScode& cs, std::int32_t i)
{
    using C = typename Rec::Char;
    const bool inline_store = pipe.store == OprndStore::kInline;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (EqualsAscii(View<C>(line.OpText), "DC")) continue;
        if (!inline_store && (line.OpText.empty() || line.OprndField.empty() || !line.OprndComChH)) continue;

        const View<C> src = UpToNul(View<C>(inline_store ? line.OprndComAry : line.OprndComChH->text));
        if (inline_store && src.empty()) {
            for (int k = 1; k <= 4; ++k) line.OprndAry(k).clear();
            continue;
        }

        SplitState<C> st;
        st.line = j;
        st.src = src;
        while (At(src, st.pos) != C(0)) {
            if (st.k == 4) {
                st.slots[3] = Text<C>(src.substr(st.pos));
                break;
            }
            if (ExtractOprnd(pipe.out, cs, st) == 1) break;
        }
        line.OprndKazu = st.k - 1;

        for (int k = 1; k <= 4; ++k) {
            const Text<C>& slot = st.slots[static_cast<std::size_t>(k - 1)];
            if (inline_store) {
                line.OprndAry(k) = slot;
                line.OprndStrN(k) = slot;
            } else if (auto& buffer = line.OprndChH(k)) {
                buffer->Set(slot);
                line.OprndStrP(k) = buffer->text;
            } else {
                line.OprndStrP(k).clear();  // no slot buffer: nothing to read
            }
        }
    }
    return 0;
}

template int ExtractOprnd(const findings::Pipeline&, TCorrectScode&, SplitState<char>&);
template int ExtractOprnd(const findings::Pipeline&, TCorrectScode&, SplitState<char16_t>&);
template int ExtractOprndsInPrg(const LinePipe<SrcDataA>&, TBasicData&, TCorrectScode&, std::int32_t);
template int ExtractOprndsInPrg(const LinePipe<SrcDataW>&, TBasicData&, TCorrectScode&, std::int32_t);

}  // namespace lexer

int ExtractOprnd5NW(TCorrectScode& cs, lexer::SplitState<char16_t>& st) { return lexer::ExtractOprnd(findings::kNW, cs, st); }
int ExtractOprnd4NA(TCorrectScode& cs, lexer::SplitState<char>& st) { return lexer::ExtractOprnd(findings::kNA, cs, st); }

int ExtractOprndsInPrgNW(TBasicData& b, TCorrectScode& cs, std::int32_t i)
{
    return lexer::ExtractOprndsInPrg(lexer::kPipeNW, b, cs, i);
}
int ExtractOprndsInPrgNW(std::int32_t i) { return ExtractOprndsInPrgNW(*pBasicData, *pCorrectScode, i); }
int operand20m15NWPCS(TCorrectScode& cs, std::int32_t i) { return lexer::ExtractOprndsInPrg(lexer::kPipeWP, *pBasicData, cs, i); }
int operand20m15NWPCS(std::int32_t i) { return operand20m15NWPCS(*pCorrectScode, i); }
