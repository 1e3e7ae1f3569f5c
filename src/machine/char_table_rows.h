#pragma once
// The instruction rows of a char-table ("NH") program as the memory image
// sees them: the words each row takes. The size check and the image laying
// count a row the same way, so a program that passed the size check is laid
// within it.

#include <cstdint>
#include <optional>

#include "model/line_access.h"
#include "model/opcode_table.h"

namespace machine {

// The words row r takes in memory: a macro row (IN, OUT, RPUSH, RPOP) its
// expansion, read from the macro word list; any other row its word count,
// which must be 0, 1 or 2 (none: the count is not one of them).
struct CharTableRowWords {
    bool macro = false;
    std::optional<std::int32_t> words;
};

inline CharTableRowWords RowWordsN(const line_access::Ctx& c, std::int32_t r)
{
    using A = line_access::CharTable;
    const casl::OpInfo* op = casl::FindOp(A::Opcode(c, r), casl::kInCharTable);
    if (casl::IsMacro(op)) return {true, op->words};
    const std::int32_t n = A::Words(c, r).kazu;
    if (n >= 0 && n <= 2) return {false, n};
    return {false, std::nullopt};
}

}  // namespace machine
