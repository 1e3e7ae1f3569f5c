#include "lexer/comma_flags.h"

#include "lexer/line_pipelines.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace {

template <class Rec>
bool SetOprndAriFlag(TCorrectScode& cs, const std::vector<Rec>& lines, std::int32_t i, std::int32_t k)
{
    const Rec* found = At(lines, i);
    if (found == nullptr || k < 0 || k > 4) return false;
    const Rec& line = *found;
    const auto& text = k == 0 ? line.OprndComAry : line.OprndAry(k);
    const bool filled = !text.empty() && text.front() != typename Rec::Char(0);
    cs.OprndAriFlag = filled ? 1 : 0;
    return filled;
}

}  // namespace

bool SetOprndAriFlagNA(TCorrectScode& cs, const TBasicData& b, std::int32_t i, std::int32_t k)
{
    return SetOprndAriFlag(cs, b.vecSrcA, i, k);
}
bool SetOprndAriFlagNW(TCorrectScode& cs, const TBasicData& b, std::int32_t i, std::int32_t k)
{
    return SetOprndAriFlag(cs, b.vecSrcW, i, k);
}
bool SetOprndAriFlagNA(TCorrectScode& cs, std::int32_t i, std::int32_t k)
{
    return SetOprndAriFlagNA(cs, *pBasicData, i, k);
}
bool SetOprndAriFlagNW(TCorrectScode& cs, std::int32_t i, std::int32_t k)
{
    return SetOprndAriFlagNW(cs, *pBasicData, i, k);
}

bool GetCommaAriFlagForNextOprnd(const TCorrectScode& cs, std::string_view) { return cs.ChFlag == 1; }

int CkNextOprndAriWithCommaWP_CS(std::int32_t) { return 0; }
int CkNextOprndAriWithCommaAP_CS(std::int32_t) { return 0; }
