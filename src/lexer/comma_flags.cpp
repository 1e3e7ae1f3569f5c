#include "lexer/comma_flags.h"

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"

bool SetOprndAriFlagNA(TCorrectScode& cs, const TBasicData& b, std::int32_t i, std::int32_t k)
{
    return line_access::NarrowInline::Present({const_cast<TBasicData&>(b), cs}, i, k);
}
bool SetOprndAriFlagNW(TCorrectScode& cs, const TBasicData& b, std::int32_t i, std::int32_t k)
{
    return line_access::WideInline::Present({const_cast<TBasicData&>(b), cs}, i, k);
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
