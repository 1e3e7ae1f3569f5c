#include "structure/between_programs.h"

#include <cstdint>

#include "model/message.h"
#include "model/global_objects.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

using findings::Kind;
using findings::Msg;

// ---- Findings -----------------------------------------------------------------
// {1} the trimmed text. The Japanese record keeps the three texts as three
// lines (the quoted text is its subject); the English record starts with the
// printed first line, head included.
inline constexpr Msg kTextBetween =
    Msg(Kind::Error)
        .Ja("{s1}{head}{rec-off}{q1}{rec-on}プログラムとプログラムの間にソースコードがある。{rec-br}"
            "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。{rec-br}"
            "コメント記号(;)を前置する、あるいは、削除する。{br}")
        .En("{s1}{rec-head}{head}{q1} {br}: There are some unknown string between two programs. {rec-br}"
            "There are some unknown string between END and START. {rec-br}"
            "It should be deleted. Or a comment mark(;) {rec-br}"
            "is expected at the left side of the description.{br}");
// After it, on a text that is one full-width space.
inline constexpr Msg kZenSpaceNote =
    Msg(Kind::Error)
        .Ja("それは「全角の空白」文字である。{rec-br}「全角の空白」文字は、コメントの中を除き、"
            "CASL2では使うことができない。 {br}")
        .En("It is not a 1-byte space, but a 2-byte one.  {rec-br}A 2-byte space is not allowed for use in CASL2. {br}");

const BetweenDesc kIsAnySrcOutsideSartEndNWCS{findings::kNW};

}  // namespace

template <class R>
int TextBetweenPrograms(TBasicData& b, TCorrectScode& cs, const BetweenDesc& d)
{
    using Text = typename R::Text;
    using View = typename R::View;
    const auto& lines = R::Lines(b);
    const auto& prgs = R::Prgs(b);
    for (std::size_t p = 0; p + 1 < prgs.size(); ++p) {
        for (std::int32_t i = prgs[p].EndLine + 1; i < prgs[p + 1].StartLine; ++i) {
            const auto* line = At(lines, i);
            if (line == nullptr) continue;
            const Text trimmed = text::Trim(View(line->WorkText));
            if (trimmed.empty()) continue;
            // One finding; the note joins its record.
            findings::Finding f(d.pipe, cs, kTextBetween.GetKind());
            findings::Configure(f, kTextBetween);
            findings::Say(f, kTextBetween, i, {View(trimmed)});
            if (View(trimmed) == R::kFullWidthSpace) findings::Say(f, kZenSpaceNote, i);
            return -1;
        }
    }
    return 0;
}

template int TextBetweenPrograms<WideRecords>(TBasicData&, TCorrectScode&, const BetweenDesc&);
template int TextBetweenPrograms<NarrowRecords>(TBasicData&, TCorrectScode&, const BetweenDesc&);

}  // namespace structure

int IsAnySrcOutsideSartEndNWCS()
{
    return structure::TextBetweenPrograms<structure::WideRecords>(*pBasicData, *pCorrectScode,
                                                                  structure::kIsAnySrcOutsideSartEndNWCS);
}
