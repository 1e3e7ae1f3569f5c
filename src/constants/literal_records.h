#pragma once
// Literal records: the one literal a line may hold (=#hhhh, =ddd, ='...'),
// kept in the line's literal vector until the literal pool of the address
// pass gives it its place. TLiteConstW serves the wide lines, TLiteConst the
// narrow ones (model/const_records.h).
//
// The numeric literals are built by the address-constant check; the
// character literals by the builders here, which lay one item per character
// (a UTF-16 code unit; narrow text is widened through the CP932 codec).

#include <cstdint>
#include <string_view>

#include "model/basic_data.h"
#include "model/const_records.h"

namespace constants {

// The literal record of a line record: TLiteConstW or TLiteConst.
template <class Rec>
using LiteralOf = typename decltype(Rec::vecLiteConst)::value_type;

// The character literal of line `line` from `text`, written from its opening
// apostrophe on ("'AB'" for ='AB'): the line's literal vector then holds this
// one record, its pool index and address 0. -1 for a text of fewer than
// three characters (nothing changes), else 0. Rec is SrcDataW or SrcDataA.
template <class Rec>
int BuildCharLiteral(TBasicData& b, std::int32_t line, std::basic_string_view<typename Rec::Char> text);

}  // namespace constants

// An empty record in place (texts and tag empty, no items, numbers 0).
TLiteConstW& InitLiteConstW(TLiteConstW& rec);
// Releases the record's texts, tag and items.
void FreeLiteConstW(TLiteConstW& rec);

// The builders on the global basic data: wide lines and narrow lines.
int SetLiteCharConstMryInNWBD(std::int32_t line, std::u16string_view text);
int SetLiteCharConstMryInNABD(std::int32_t line, std::string_view text);
