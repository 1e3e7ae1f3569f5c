#include "lexer/opcode_words.h"

using lexer::IsOneOf;
using lexer::kAdrCallWords;
using lexer::kJumpWords;
using lexer::kNoOprndWords;
using lexer::kRegAdrWords;
using lexer::kSimpleOprndWords;

bool IsNoOprndOpA(std::string_view op) { return IsOneOf(op, kNoOprndWords); }
bool IsSimpleOprndOpA(std::string_view op) { return IsOneOf(op, kSimpleOprndWords); }
bool IsSimpleOprndOpW(std::u16string_view op) { return IsOneOf(op, kSimpleOprndWords); }
bool IsJumpOpA(std::string_view op) { return IsOneOf(op, kJumpWords); }
bool IsJumpOpW(std::u16string_view op) { return IsOneOf(op, kJumpWords); }
bool IsRegAdrOpA(std::string_view op) { return IsOneOf(op, kRegAdrWords); }
bool IsRegAdrOpW(std::u16string_view op) { return IsOneOf(op, kRegAdrWords); }

// The register-first class is the register-and-address class.
bool IsOpTypeRegOprndOneA(std::string_view op) { return IsOneOf(op, kRegAdrWords); }
bool IsOpTypeRegOprndOneW(std::u16string_view op) { return IsOneOf(op, kRegAdrWords); }
bool IsOpTypeAdrOprndOneA(std::string_view op) { return IsOneOf(op, kJumpWords) || IsOneOf(op, kAdrCallWords); }
bool IsOpTypeAdrOprndOneW(std::u16string_view op) { return IsOneOf(op, kJumpWords) || IsOneOf(op, kAdrCallWords); }
