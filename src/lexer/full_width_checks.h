#pragma once
// Full-width character checks: outside comments, CASL2 source text may hold
// single-byte characters only. The label, opcode, register, program-name,
// START-operand and address-constant checks pass one word or operand to
// these services, which report the first full-width character (or
// full-width space) they find as an error of the checker, in the checker's
// language, and count it once in its ErrorKazu.
//
// Full-width detection depends on no locale: CP932 text is classified by its
// lead bytes, wide text by its code points (see casl::chars::ClassifyMozi).
//
// Each member takes the checker (the overloads without it use
// pCorrectScode), the text, and the index of the line (printed as its
// number, counted from 1). `caller` names the calling check and plays no part
// in the result.

#include <cstdint>
#include <string_view>

class TCorrectScode;

// Any double-byte character. -2 after reporting the first one; 1 when the
// text holds single-byte characters only; 0 for an empty text, or when a
// character that is not valid comes before any double-byte one (nothing is
// reported then). Narrow stream / wide stream; no message record.
int AnalystZenKakuMoziStrA(TCorrectScode& cs, std::string_view text, std::int32_t line, std::string_view caller = {});
int AnalystZenKakuMoziStrW(TCorrectScode& cs, std::u16string_view text, std::int32_t line,
                           std::string_view caller = {});
int AnalystZenKakuMoziStrA(std::string_view text, std::int32_t line, std::string_view caller = {});
int AnalystZenKakuMoziStrW(std::u16string_view text, std::int32_t line, std::string_view caller = {});

// The same with the texts for a word; the wide member files a MsgRecW.
int AnalystZenKMoziA(TCorrectScode& cs, std::string_view text, std::int32_t line, std::string_view caller = {});
int AnalystZenKMoziW(TCorrectScode& cs, std::u16string_view text, std::int32_t line, std::string_view caller = {});
int AnalystZenKMoziA(std::string_view text, std::int32_t line, std::string_view caller = {});
int AnalystZenKMoziW(std::u16string_view text, std::int32_t line, std::string_view caller = {});

// A full-width space (U+3000; the narrow text is widened first). 1 after a
// finding, 0 otherwise (also for an empty text). Wide stream; files a
// MsgRecW.
int AnalystZenKSpace20(TCorrectScode& cs, std::string_view text, std::int32_t line);
int AnalystZenKSpace20W(TCorrectScode& cs, std::u16string_view text, std::int32_t line);
int AnalystZenKSpace20(std::string_view text, std::int32_t line);
int AnalystZenKSpace20W(std::u16string_view text, std::int32_t line);

// A full-width space (CP932 0x81 0x40 at the start of a character / U+3000).
// The result is its position (byte offset / code-unit index), or 0 when
// there is none: a full-width space at the very start is reported and
// counted, and the result is 0 as well. The narrow member prints on the
// narrow stream and files nothing; the wide members print on the wide stream
// and file a MsgRecW.
int AnalystZenKSpace20NA(TCorrectScode& cs, std::string_view text, std::int32_t line);
int AnalystZenKSpace20NW(TCorrectScode& cs, std::u16string_view text, std::int32_t line);
int AnalystZenKSpace20NWP(TCorrectScode& cs, std::u16string_view text, std::int32_t line);
int AnalystZenKSpace20NA(std::string_view text, std::int32_t line);
int AnalystZenKSpace20NW(std::u16string_view text, std::int32_t line);
int AnalystZenKSpace20NWP(std::u16string_view text, std::int32_t line);
