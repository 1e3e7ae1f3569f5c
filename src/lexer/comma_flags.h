#pragma once
// Commas between operands. The instruction checks judge them, one operand at
// a time, through two facts kept on the checker: ChFlag (the operand just
// examined ended with a comma, set by the address-operand checks) and the
// answer of SetOprndAriFlagNA/NW (the next operand text holds anything).
// The opcode classes of the first operand are in lexer/opcode_words.h.

#include <cstdint>
#include <string_view>

class TCorrectScode;

// True when text k of line i holds a character: k 0 is the inline copy of
// the operand field (OprndComAry), 1..4 the inline slots OprndAry(1..4). The
// answer is also stored in the checker's OprndAriFlag. Only the inline
// pipelines fill these texts, so a "WP" line always gives false. A line or
// k outside the records gives false and leaves OprndAriFlag as it is. The
// presence test of the inline storages (model/line_access.h), on the
// objects of the process.
bool SetOprndAriFlagNA(std::int32_t i, std::int32_t k);
bool SetOprndAriFlagNW(std::int32_t i, std::int32_t k);

// True when ChFlag is 1; changes nothing. `caller` names the asking check.
bool GetCommaAriFlagForNextOprnd(const TCorrectScode& cs, std::string_view caller = {});

// The comma step of the pointer pipelines, run per program after the heap
// slots are made. It would compare consecutive slot texts of the inline
// pipelines, which "AP" and "WP" never fill, so it reports and changes
// nothing; the instruction checks judge the commas in every pipeline.
// Returns 0.
int CkNextOprndAriWithCommaWP_CS(std::int32_t i);
int CkNextOprndAriWithCommaAP_CS(std::int32_t i);
