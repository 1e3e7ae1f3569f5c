#include "structure/between_programs.h"

#include <cstdint>

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide member ----------------------------------------------
// The Japanese record keeps the three texts as three lines (the quoted text
// is its subject); the English record starts with the printed first line,
// head included.

const Script kTextBetweenW{
    {kRecOff, kArg1, kRecOn, "プログラムとプログラムの間にソースコードがある。", kRecBr,
     "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。", kRecBr,
     "コメント記号(;)を前置する、あるいは、削除する。", kBr},
    {kArg1, " ", kBr, ": There are some unknown string between two programs. ", kRecBr,
     "There are some unknown string between END and START. ", kRecBr, "It should be deleted. Or a comment mark(;) ",
     kRecBr, "is expected at the left side of the description.", kBr},
};
const Script kZenSpaceNoteW{
    {"それは「全角の空白」文字である。", kRecBr, "「全角の空白」文字は、コメントの中を除き、",
     "CASL2では使うことができない。 ", kBr},
    {"It is not a 1-byte space, but a 2-byte one.  ", kRecBr, "A 2-byte space is not allowed for use in CASL2. ", kBr},
};

const BetweenDesc kIsAnySrcOutsideSartEndNWCS{findings::kNW, &kTextBetweenW, &kZenSpaceNoteW};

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
            findings::Finding f(d.pipe, cs, findings::Kind::Error);
            f.Subject(View(trimmed));
            if (!f.Japanese()) f.HeadInRecord();
            f.Head(i);
            Say(f, *d.text_between, {text::Quote(View(trimmed))});
            if (View(trimmed) == R::kFullWidthSpace) Say(f, *d.zen_space_note);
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
