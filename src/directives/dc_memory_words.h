#pragma once
// The DC memory words of the record pipelines: for every DC line of one
// program, each operand record of vecOprndAtDC (model/const_records.h) gets
// its final value, word count, kind tag and character items, and the line its
// operand count and word_kazu. The loaders lay the words from these records:
//
//   operand          value                       words          tag (wide / narrow)
//   #hhhh            the number (16 bits)        1              "Hex" / "Hex"
//   decimal          the number & 0xFFFF         1              "Dec" / "Dec"
//   label / program  the address it resolves to 1              "Label" / "AdrConst"
//   'chars'          0                           one per char   "MoziRetuConst" / "CharConst"
//                    (vecMozi: one item per UTF-16 code unit, MoziCode the word)
//
// Each run recomputes every record from the operand texts, so the check
// stage and the link stage give the same words (an address constant takes
// the address the latest address pass gave its line).

#include <cstdint>

class TCorrectScode;

// "NaW", "NWW" and "WP"; findings counted on `cs`. Returns 0.
int SetMryInAtDC_NWCS(TCorrectScode& cs, std::int32_t prg);
// "AP" (run by the link step only) and "NA". Return 0, or -1 when an operand
// has no words (reported and counted).
int SetMryInAtDC_APCS(std::int32_t prg);
int SetMryInAtDC_NACS(std::int32_t prg);
