#pragma once
// The records of literals and DC operands that the line records carry in
// their vectors. Only the data lives here, so that the line records are
// complete types; the steps that build, split and load these records belong
// to the constants and directives subsystems.
//
// Every record is a plain value: copying one copies its texts and items.
// A long DC list makes one record per operand, so the texts are compact
// values (model/compact_text.h), and the characters of a constant a list
// that costs one pointer on the many operands that are no character
// constant (model/compact_vector.h).

#include <cstdint>
#include <string>
#include <vector>

#include "model/compact_text.h"
#include "model/compact_vector.h"

// One character of a character constant or literal: one memory word.
struct MoziData {
    char16_t MoziW = 0;        // the UTF-16 code unit where a literal builder makes the item, else 0
    std::int32_t WordKazu = 0; // always 1 once filled
    std::int32_t MoziCode = 0; // the character's UTF-16 code unit, zero-extended
    std::int32_t SrcLine = 0;  // source line of a literal's item; 0 for a DC split
    std::int32_t Adr = 0;      // the word's address, set by the literal pool
};

// A DC operand or a literal of the narrow pipelines ("AP", "NA").
struct TLiteConst {
    CompactText<char> StrA;     // the constant as written (CP932 bytes)
    CompactText<char16_t> StrW; // the same, widened, where a step needs characters
    std::int32_t WordKazu = 0;  // memory words it occupies
    std::int32_t Value = 0;     // numeric value (a 16-bit word)
    std::int32_t LiteIndex = 0; // literals: running index of the first pool word
    std::int32_t Adr = 0;       // address of its first word
    CompactVector<MoziData> vecMozi;
    CompactText<char> DataTypeStrFlag;  // kind tag, e.g. "CharConst", "AdrConst"
};

// A literal of the wide pipelines ("NaW", "NWW", "WP").
struct TLiteConstW {
    CompactText<char16_t> StrW; // the literal as written
    std::int32_t WordKazu = 0;
    std::int32_t Value = 0;
    std::int32_t LiteIndex = 0;
    std::int32_t Adr = 0;
    CompactText<char> DataTypeStrFlag;  // "LiteHexConst", "LiteDecConst" or empty
    CompactVector<MoziData> vecMozi;
};

// A DC operand of the wide pipelines.
struct TConstOprndW {
    CompactText<char16_t> StrW; // the operand as written
    std::int32_t WordKazu = 0;
    std::int32_t Value = 0;
    std::int32_t Adr = 0;
    CompactVector<MoziData> vecMozi;
    CompactText<char16_t> DataTypeStrFlag;  // kind tag, e.g. u"CharConst", u"Const"
};
