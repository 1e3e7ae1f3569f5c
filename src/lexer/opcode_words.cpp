/*
 * Gives the row tests of opcode_words.h plain names for narrow and wide words. Each one looks the
 * word up with RecordOp and applies a single test, so a word outside the record table passes none
 * of them.
 */
#include "lexer/opcode_words.h"

using lexer::OprndClass;
using lexer::OprndClassOf;
using lexer::RecordOp;

bool IsNoOprndOpA(std::string_view op) { return lexer::RowPasses<lexer::TakesNoOperand>(RecordOp(op)); }
// Uses the class mapping rather than a row test. A null row maps to kNone and so fails the
// comparison.
bool IsSimpleOprndOpA(std::string_view op) { return OprndClassOf(op) == OprndClass::kSimple; }
bool IsSimpleOprndOpW(std::u16string_view op) { return OprndClassOf(op) == OprndClass::kSimple; }
bool IsJumpOpA(std::string_view op) { return lexer::RowPasses<lexer::IsJump>(RecordOp(op)); }
bool IsJumpOpW(std::u16string_view op) { return lexer::RowPasses<lexer::IsJump>(RecordOp(op)); }
bool IsRegAdrOpA(std::string_view op) { return lexer::RowPasses<lexer::TakesRegisterFirst>(RecordOp(op)); }
bool IsRegAdrOpW(std::u16string_view op) { return lexer::RowPasses<lexer::TakesRegisterFirst>(RecordOp(op)); }

// The register-first class is the register-and-address class.
bool IsOpTypeRegOprndOneA(std::string_view op) { return lexer::RowPasses<lexer::TakesRegisterFirst>(RecordOp(op)); }
bool IsOpTypeRegOprndOneW(std::u16string_view op) { return lexer::RowPasses<lexer::TakesRegisterFirst>(RecordOp(op)); }
bool IsOpTypeAdrOprndOneA(std::string_view op) { return lexer::RowPasses<lexer::TakesAddressFirst>(RecordOp(op)); }
bool IsOpTypeAdrOprndOneW(std::u16string_view op) { return lexer::RowPasses<lexer::TakesAddressFirst>(RecordOp(op)); }
