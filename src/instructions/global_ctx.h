#pragma once
// The objects the generated entry points of the instruction checks work on:
// the process's own source records and checker. Tests build their own
// objects and call the family templates with a Ctx of those instead.

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"

namespace instructions {

inline line_access::Ctx GlobalCtx() { return line_access::Ctx{*pBasicData, *pCorrectScode}; }

}  // namespace instructions
