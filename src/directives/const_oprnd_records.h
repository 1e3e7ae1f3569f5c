#pragma once
// Operations of the constant operand records (model/const_records.h): the
// DC operands of every record pipeline and the literals of the narrow ones.
// A record is a plain value; these build, copy and release it, and split a
// character constant into its characters, one word each.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/const_records.h"

// An empty record: texts and tag empty, no items, every number 0.
void ResetLiteConst(TLiteConst& rec);
void InitConstOprndW(TConstOprndW& rec);
// Releases what the record holds; it is empty afterwards.
void FreeLiteConst(TLiteConst& rec);
void FreeConstOprndW(TConstOprndW& rec);
// target := source (every field, the items included); returns the target.
TLiteConst& CopyLiteConst(TLiteConst& target, const TLiteConst& source);

// Fills the record's items from its wide text (TLiteConst::StrW) or its text
// (TConstOprndW::StrW), a character constant written with its apostrophes,
// and returns how many it made: one per character, a doubled apostrophe one. Nothing else changes:
// the caller sets the word count and the tag.
int SplitCharConst(TLiteConst& rec);
int SplitCharConstW(TConstOprndW& rec);

namespace directives {

// One item per UTF-16 code unit of a character constant's characters
// (constants/char_constant.h): words 1, the unit as its code, the rest 0.
std::vector<MoziData> CharConstItems(std::u16string_view units);

}  // namespace directives
