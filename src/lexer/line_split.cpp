#include "lexer/line_split.h"

#include "lexer/lexer_chars.h"
#include "lexer/long_field_warning.h"
#include "model/basic_data.h"
#include "model/msg_list.h"
#include "model/text_utils_trim.h"

namespace lexer {

namespace {

template <class C>
std::size_t FirstWhite(View<C> s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsWhite(s[i])) return i;
    }
    return kNone;
}

template <class C>
Text<C> TrimLeftWhite(View<C> s)
{
    if constexpr (sizeof(C) == 1) {
        return TrimLeftStrA(s);
    } else {
        return TrimLeftStrW(s);
    }
}

// The tag of the operand-field buffers this step allocates.
const std::string& SplitBufferTag()
{
    static const std::string tag = SrcLineLocStrEx("TakeOutOprndComStrNWP2BD", 98, "9F25");
    return tag;
}

}  // namespace

template <class Rec>
int SplitLabelOpOprnd(const LinePipe<Rec>& pipe, TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kIncluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (line.WorkText.empty()) continue;
        const View<C> work(line.WorkText);
        const std::size_t white = FirstWhite(work);
        if (white == kNone) {
            line.LabelText = line.WorkText;
            line.AfterLabelText.clear();
        } else {
            line.LabelText = Text<C>(work.substr(0, white));
            line.AfterLabelText = TrimLeftWhite(work.substr(white + 1));
        }
    }
    TakeOutOpStr<Rec>(b, i);
    TakeOutOprndComStr(pipe, b, i);
    return 0;
}

template <class Rec>
int TakeOutOpStr(TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kIncluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        const View<C> after(line.AfterLabelText);
        line.OpText = Text<C>(after.substr(0, FirstWhite(after)));
    }
    return 0;
}

template <class Rec>
int TakeOutOprndComStr(const LinePipe<Rec>& pipe, TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kIncluded);
    bool warned = false;
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (line.AfterLabelText.empty()) continue;
        const View<C> after(line.AfterLabelText);
        const std::size_t white = FirstWhite(after);
        line.OprndField = white == kNone ? Text<C>() : TrimLeftWhite(after.substr(white + 1));
        if (!pipe.split_stores_field) continue;

        if (pipe.store == OprndStore::kInline) {
            if (line.OprndField.size() > Rec::kOprndComAryLimit && !warned) {
                warned = true;
                ReportLongOprndField(pipe.out, b, LongFieldStep::kSplit, j,
                                     static_cast<std::int64_t>(line.OprndField.size()));
            }
            line.OprndComAry = CutWholeChars(View<C>(line.OprndField), Rec::kOprndComAryLimit);
        } else {
            line.OprndComLen = line.OprndField.size();
            // A buffer that cannot be had has been reported; nothing is
            // copied into a buffer that is not there.
            if (line.NewOprndComChHP(SplitBufferTag()) == 0 && line.OprndComChH) {
                line.OprndComChH->Set(line.OprndField);
            }
        }
    }
    return 0;
}

template int SplitLabelOpOprnd(const LinePipe<SrcDataA>&, TBasicData&, std::int32_t);
template int SplitLabelOpOprnd(const LinePipe<SrcDataW>&, TBasicData&, std::int32_t);
template int TakeOutOpStr<SrcDataA>(TBasicData&, std::int32_t);
template int TakeOutOpStr<SrcDataW>(TBasicData&, std::int32_t);
template int TakeOutOprndComStr(const LinePipe<SrcDataA>&, TBasicData&, std::int32_t);
template int TakeOutOprndComStr(const LinePipe<SrcDataW>&, TBasicData&, std::int32_t);

}  // namespace lexer

int SplitLabelOpOprndNW(TBasicData& b, std::int32_t i) { return lexer::SplitLabelOpOprnd(lexer::kPipeNW, b, i); }
int SplitLabelOpOprndNW(std::int32_t i) { return SplitLabelOpOprndNW(*pBasicData, i); }
int SplitLabelOpOprndNWP(TBasicData& b, std::int32_t i) { return lexer::SplitLabelOpOprnd(lexer::kPipeWP, b, i); }
int SplitLabelOpOprndNWP(std::int32_t i) { return SplitLabelOpOprndNWP(*pBasicData, i); }
int TakeOutOpStrNW(TBasicData& b, std::int32_t i) { return lexer::TakeOutOpStr<SrcDataW>(b, i); }
int TakeOutOpStrNW(std::int32_t i) { return TakeOutOpStrNW(*pBasicData, i); }
int TakeOutOprndComStrNW2BD(TBasicData& b, std::int32_t i) { return lexer::TakeOutOprndComStr(lexer::kPipeNW, b, i); }
int TakeOutOprndComStrNW2BD(std::int32_t i) { return TakeOutOprndComStrNW2BD(*pBasicData, i); }
int TakeOutOprndComStrNWP2BD(TBasicData& b, std::int32_t i) { return lexer::TakeOutOprndComStr(lexer::kPipeWP, b, i); }
int TakeOutOprndComStrNWP2BD(std::int32_t i) { return TakeOutOprndComStrNWP2BD(*pBasicData, i); }
