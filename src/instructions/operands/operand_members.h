#pragma once
// The entry points of the operand checks that take a line index and an
// operand number: `name` runs the family template `check` over the storage
// with the pipeline's description, on the process's records and checker.
// Used by the member tables of the families' sources.

#include <cstdint>

#include "model/line_access.h"

#define OPERANDS_DEFINE_LINE_K_MEMBER(check, name, access, desc)                                      \
    int name(std::int32_t line, std::int32_t k)                                                       \
    {                                                                                                 \
        return operands::check<line_access::access>(line_access::Globals(), operands::desc, line, k); \
    }
