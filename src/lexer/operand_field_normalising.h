#pragma once
// Operand-field normalising: turns OprndField into the plain operand text the
// copies, the operand slots and the instruction, DC and literal checks read.
// The comment is cut off, TABs become blanks, runs of blanks shrink to one,
// blanks beside commas go, and the text is trimmed. How quoted text is
// treated depends on the opcode class: operands that can hold a character
// constant keep the text between apostrophes as it is.
//
// Besides, the blanks right behind the first '=' of an instruction's operand
// field go, as they went from the working text with the literal-figure edit,
// so that "LD GR1,= 5" reaches the operand slots as "GR1," and "=5".

#include <cstdint>
#include <string>
#include <string_view>

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;

namespace lexer {

// Every line of the file that has an opcode and an operand field. Lines of
// programs not yet split have no opcode; lines already normalised stay as
// they are (every step gives its own result back). Returns 0.
template <class A>
int TrimZenOprndCom(const Ctx& c, const LineDesc& d);

// The one text step sequence of a line's class, in either text type.
std::string NormaliseOprndField(const LineDesc& d, std::string_view op, std::string_view field);
std::u16string NormaliseOprndField(const LineDesc& d, std::u16string_view op, std::u16string_view field);

// Program i, START up to (not including) END: OprndField trimmed at both
// ends. Returns 0.
template <class A>
int TrimOprndComStr(const Ctx& c, const LineDesc& d, std::int32_t i);

}  // namespace lexer

// The members: name, template, access, description.
#define ORVANE_OPERAND_FIELD_FILE_MEMBERS(X)                                      \
    X(TrimZenOprndComNACS, lexer::TrimZenOprndCom, NarrowInline, lexer::kPipeNA)  \
    X(TrimZenOprndComNWCS, lexer::TrimZenOprndCom, WideInline, lexer::kPipeNW)
#define ORVANE_OPERAND_FIELD_MEMBERS(X)                                           \
    X(TrimOprndComStrNA, lexer::TrimOprndComStr, NarrowInline, lexer::kPipeNA)    \
    X(TrimOprndComStrNW, lexer::TrimOprndComStr, WideInline, lexer::kPipeNW)

ORVANE_OPERAND_FIELD_FILE_MEMBERS(ORVANE_DECLARE_FILE_MEMBER)
ORVANE_OPERAND_FIELD_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
