#pragma once
// Operand field copies: once the operand fields of a program have been
// normalised, each pipeline copies them where its later passes read them:
// the inline pipelines into the record's inline store (at most
// kOprndComAryLimit characters; a longer field is warned about once per
// program and stops the assembly), the buffer pipelines into a buffer sized
// to the field. The END line is not copied.

#include <cstdint>

#include "lexer/line_pipelines.h"

class TBasicData;

namespace lexer {

// Program i, START up to (not including) END, into the pipeline's store.
// Returns 0.
template <class A>
int CopyOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The wide members; on pBasicData where not given.
int CopyOprndComStrToChWH2BD(std::int32_t i);  // "NaW", "NWW": OprndComAry
int CopyOprndComStrToChWH2BD(TBasicData& b, std::int32_t i);
int CopyOprndComStrToChWH_WP3BD(std::int32_t i);  // "WP": OprndComChH
int CopyOprndComStrToChWH_WP3BD(TBasicData& b, std::int32_t i);
