#include "directives/const_oprnd_records.h"

#include <utility>

namespace directives {

std::vector<MoziData> CharConstItems(std::u16string_view quoted)
{
    std::vector<MoziData> items;
    if (quoted.size() < 2) return items;
    const std::u16string_view inside = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] == u'\'' && i + 1 < inside.size() && inside[i + 1] == u'\'') ++i;
        MoziData item;
        item.WordKazu = 1;
        item.MoziCode = inside[i];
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
    rec.vecMozi = directives::CharConstItems(rec.StrW);
    return static_cast<int>(rec.vecMozi.size());
}

int SplitCharConstW(TConstOprndW& rec)
{
    rec.vecMozi = directives::CharConstItems(rec.StrW);
    return static_cast<int>(rec.vecMozi.size());
}
