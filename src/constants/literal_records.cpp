#include "constants/literal_records.h"

#include <type_traits>

#include "constants/char_constant.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "platform/codecs.h"

namespace constants {

namespace {

// The record's text, and the characters the pool lays.
void SetCharLiteral(TLiteConstW& rec, std::u16string_view text, std::int32_t line)
{
    rec.StrW = text;
    if (text.empty() || text.front() != u'\'') return;
    for (const char16_t unit : CharConstUnits(text)) {
        rec.vecMozi.push_back(MoziData{unit, 1, unit, line, 0});
    }
    rec.WordKazu = static_cast<std::int32_t>(rec.vecMozi.size());
}

// A narrow record keeps its text as written and widened; a character
// literal's line counts two words (the instruction's), and the record starts
// at one word, the count of a literal without items.
void SetCharLiteral(TLiteConst& rec, std::string_view text, std::int32_t line, SrcDataA& rec_line)
{
    rec.StrA = text;
    rec.StrW = platform::Cp932ToUtf16(text);
    rec.WordKazu = 1;
    if (rec.StrW.empty() || rec.StrW.front() != u'\'') return;
    for (const char16_t unit : CharConstUnits(std::u16string_view(rec.StrW))) {
        rec.vecMozi.push_back(MoziData{unit, 1, unit, line, 0});
    }
    rec.WordKazu = static_cast<std::int32_t>(rec.vecMozi.size());
    rec_line.word_kazu = 2;
}

}  // namespace

template <class Rec>
int BuildCharLiteral(TBasicData& b, std::int32_t line, std::basic_string_view<typename Rec::Char> text)
{
    Rec* rec_line = At(LinesOf<Rec>(b), line);
    if (rec_line == nullptr || text.size() < 3) return -1;
    LiteralOf<Rec> rec;
    if constexpr (std::is_same_v<Rec, SrcDataW>) {
        SetCharLiteral(rec, text, line);
    } else {
        SetCharLiteral(rec, text, line, *rec_line);
    }
    rec_line->vecLiteConst.clear();
    rec_line->vecLiteConst.push_back(std::move(rec));
    return 0;
}

template int BuildCharLiteral<SrcDataW>(TBasicData&, std::int32_t, std::u16string_view);
template int BuildCharLiteral<SrcDataA>(TBasicData&, std::int32_t, std::string_view);

}  // namespace constants

TLiteConstW& InitLiteConstW(TLiteConstW& rec)
{
    rec = TLiteConstW{};
    return rec;
}

void FreeLiteConstW(TLiteConstW& rec)
{
    rec = TLiteConstW{};
}

int SetLiteCharConstMryInNWBD(std::int32_t line, std::u16string_view text)
{
    return constants::BuildCharLiteral<SrcDataW>(*pBasicData, line, text);
}

int SetLiteCharConstMryInNABD(std::int32_t line, std::string_view text)
{
    return constants::BuildCharLiteral<SrcDataA>(*pBasicData, line, text);
}
