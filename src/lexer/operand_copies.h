#pragma once
// Operand field copies: once the operand fields of a program have been
// normalised, each pipeline copies them where its later passes read them:
// the inline pipelines into the record's inline store (at most
// kOprndComAryLimit characters; a longer field is warned about once per
// program and stops the assembly), the buffer pipelines into a buffer sized
// to the field. The END line is not copied.

#include <cstdint>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;

namespace lexer {

// Program i, START up to (not including) END, into the pipeline's store.
// Returns 0.
template <class A>
int CopyOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The members: name, template, access, description.
#define ORVANE_OPERAND_COPY_MEMBERS(X)                                                    \
    X(CopyOprndComStrToChH2BD, lexer::CopyOprndComStr, NarrowInline, lexer::kPipeNA)      \
    X(CopyOprndComStrToChH_AP3BD, lexer::CopyOprndComStr, NarrowBuffer, lexer::kPipeAP)   \
    X(CopyOprndComStrToChWH2BD, lexer::CopyOprndComStr, WideInline, lexer::kPipeNW)       \
    X(CopyOprndComStrToChWH_WP3BD, lexer::CopyOprndComStr, WideBuffer, lexer::kPipeWP)

ORVANE_OPERAND_COPY_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
