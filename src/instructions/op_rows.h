#pragma once
// The row of an instruction in a family's small table of what its
// instructions do differently.

#include "model/opcode_table.h"

namespace instructions {

// The row whose `op` is op; the first row for an instruction the family
// does not have (its callers route only their own).
template <class Rows>
const auto& RowFor(const Rows& rows, casl::Op op)
{
    for (const auto& row : rows) {
        if (row.op == op) return row;
    }
    return rows.front();
}

}  // namespace instructions
