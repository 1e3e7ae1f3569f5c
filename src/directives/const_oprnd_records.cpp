/*
 * Builds, resets and copies constant operand records, and fills their items from a character
 * constant: each UTF-16 unit becomes one item of one word, with the unit as its code.
 */
#include "directives/const_oprnd_records.h"

#include "constants/char_constant.h"

namespace directives {

std::vector<MoziData> CharConstItems(std::u16string_view units)
{
    std::vector<MoziData> items;
    // There is one item per unit, so reserving the view's size avoids regrowth; an empty view
    // gives an empty vector.
    items.reserve(units.size());
    for (const char16_t unit : units) {
        MoziData item;
        item.WordKazu = 1;
        item.MoziCode = unit;
        items.push_back(item);
    }
    return items;
}

}  // namespace directives

void ResetLiteConst(TLiteConst& rec) { rec = TLiteConst{}; }
void InitConstOprndW(TConstOprndW& rec) { rec = TConstOprndW{}; }
void FreeLiteConst(TLiteConst& rec) { rec = TLiteConst{}; }
void FreeConstOprndW(TConstOprndW& rec) { rec = TConstOprndW{}; }

TLiteConst& CopyLiteConst(TLiteConst& target, const TLiteConst& source)
{
    if (&target != &source) target = source;
    return target;
}

int SplitCharConst(TLiteConst& rec)
{
    // The record's earlier items are replaced, not appended to; e.g. the text 'AB' gives two
    // items, with codes 'A' and 'B'.
    rec.vecMozi = directives::CharConstItems(constants::CharConstUnits(std::u16string_view(rec.StrW)));
    return static_cast<int>(rec.vecMozi.size());
}

int SplitCharConstW(TConstOprndW& rec)
{
    rec.vecMozi = directives::CharConstItems(constants::CharConstUnits(std::u16string_view(rec.StrW)));
    return static_cast<int>(rec.vecMozi.size());
}
