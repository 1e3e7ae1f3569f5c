#pragma once
// The one rule by which a line lays a literal in its program's pool: it has
// an opcode and words and holds a literal record. A line holds at most one;
// where it holds more (a program error the address pass reports), the
// first is the one laid. The address pass places literals by this rule, the
// memory image lays them by it and the address-to-line map finds them by
// it, so the three never disagree on which pool word belongs to which line.

#include <cstdint>
#include <type_traits>

// The literal of the line's pool word(s), or null when it lays none.
template <class Line>
auto* PoolLiteral(Line& line)
{
    using Lite = std::remove_reference_t<decltype(line.vecLiteConst.front())>;
    if (line.OpText.empty() || line.word_kazu == 0 || line.vecLiteConst.empty()) return static_cast<Lite*>(nullptr);
    return &line.vecLiteConst.front();
}

// Pool words a literal takes: one per character of a character literal,
// one for a numeric literal.
template <class Lite>
std::int32_t PoolWords(const Lite& lite)
{
    return lite.vecMozi.empty() ? 1 : static_cast<std::int32_t>(lite.vecMozi.size());
}
