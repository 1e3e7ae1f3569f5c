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
// Each service takes the checker, the text, and the index of the line
// (printed as its number, counted from 1); the members named after them
// work on the checker of the process.

#include <cstdint>
#include <string_view>

class TCorrectScode;

namespace lexer {

// Any double-byte character. -2 after reporting the first one; 1 when the
// text holds single-byte characters only; 0 for an empty text, or when a
// character that is not valid comes before any double-byte one (nothing is
// reported then). Narrow stream / wide stream; no message record.
int ZenKakuMoziStrA(TCorrectScode& cs, std::string_view text, std::int32_t line);
int ZenKakuMoziStrW(TCorrectScode& cs, std::u16string_view text, std::int32_t line);

// The same with the texts for a word; the wide member files a MsgRecW.
int ZenKMoziA(TCorrectScode& cs, std::string_view text, std::int32_t line);
int ZenKMoziW(TCorrectScode& cs, std::u16string_view text, std::int32_t line);

// A full-width space (U+3000; the narrow text is widened first). 1 after a
// finding, 0 otherwise (also for an empty text). Wide stream; files a
// MsgRecW.
int ZenKSpace20(TCorrectScode& cs, std::string_view text, std::int32_t line);
int ZenKSpace20W(TCorrectScode& cs, std::u16string_view text, std::int32_t line);

// A full-width space (CP932 0x81 0x40 at the start of a character / U+3000).
// The result is its position (byte offset / code-unit index), or 0 when
// there is none: a full-width space at the very start is reported and
// counted, and the result is 0 as well. The narrow member prints on the
// narrow stream and files nothing; the wide members print on the wide stream
// and file a MsgRecW.
int ZenKSpace20NA(TCorrectScode& cs, std::string_view text, std::int32_t line);
int ZenKSpace20NW(TCorrectScode& cs, std::u16string_view text, std::int32_t line);
int ZenKSpace20NWP(TCorrectScode& cs, std::u16string_view text, std::int32_t line);

// The one of those two for the text type of a check written for both.
inline int ZenKSpace20Of(TCorrectScode& cs, std::string_view text, std::int32_t line)
{
    return ZenKSpace20NA(cs, text, line);
}
inline int ZenKSpace20Of(TCorrectScode& cs, std::u16string_view text, std::int32_t line)
{
    return ZenKSpace20NW(cs, text, line);
}

}  // namespace lexer

// The members on the checker of the process: name, service, text type. The
// double-byte character checks also take the name of their caller, which
// plays no part in the result.
#define ORVANE_ZEN_MOZI_MEMBERS(X)                                  \
    X(AnalystZenKakuMoziStrA, lexer::ZenKakuMoziStrA, std::string_view) \
    X(AnalystZenKakuMoziStrW, lexer::ZenKakuMoziStrW, std::u16string_view) \
    X(AnalystZenKMoziA, lexer::ZenKMoziA, std::string_view)         \
    X(AnalystZenKMoziW, lexer::ZenKMoziW, std::u16string_view)
#define ORVANE_ZEN_SPACE_MEMBERS(X)                                 \
    X(AnalystZenKSpace20, lexer::ZenKSpace20, std::string_view)     \
    X(AnalystZenKSpace20W, lexer::ZenKSpace20W, std::u16string_view) \
    X(AnalystZenKSpace20NA, lexer::ZenKSpace20NA, std::string_view) \
    X(AnalystZenKSpace20NW, lexer::ZenKSpace20NW, std::u16string_view) \
    X(AnalystZenKSpace20NWP, lexer::ZenKSpace20NWP, std::u16string_view)

#define ORVANE_DECLARE_ZEN_MOZI_MEMBER(name, fn, text_type) \
    int name(text_type text, std::int32_t line, std::string_view caller = {});
#define ORVANE_DECLARE_ZEN_SPACE_MEMBER(name, fn, text_type) int name(text_type text, std::int32_t line);
ORVANE_ZEN_MOZI_MEMBERS(ORVANE_DECLARE_ZEN_MOZI_MEMBER)
ORVANE_ZEN_SPACE_MEMBERS(ORVANE_DECLARE_ZEN_SPACE_MEMBER)
#undef ORVANE_DECLARE_ZEN_MOZI_MEMBER
#undef ORVANE_DECLARE_ZEN_SPACE_MEMBER
