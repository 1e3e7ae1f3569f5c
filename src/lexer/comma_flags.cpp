/*
 * Defines the comma helpers: the two flag functions ask the inline storages' presence test on the
 * process-wide context, and both pointer-pipeline steps return 0 at once.
 */
#include "lexer/comma_flags.h"

#include "model/correct_scode.h"
#include "model/line_access.h"

bool SetOprndAriFlagNA(std::int32_t i, std::int32_t k)
{
    return line_access::NarrowInline::Present(line_access::Globals(), i, k);
}
bool SetOprndAriFlagNW(std::int32_t i, std::int32_t k)
{
    return line_access::WideInline::Present(line_access::Globals(), i, k);
}

bool GetCommaAriFlagForNextOprnd(const TCorrectScode& cs, std::string_view) { return cs.ChFlag == 1; }

int CkNextOprndAriWithCommaWP_CS(std::int32_t) { return 0; }
int CkNextOprndAriWithCommaAP_CS(std::int32_t) { return 0; }
