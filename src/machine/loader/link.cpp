/*
 * Link runs the steps a LinkDesc names on the record family that RunLink picks, and checks the
 * caller's error sum after each step it examines. The four LinkDesc constants differ in their
 * findings pipeline, their family, their DC-word and address-pass functions, and whether the
 * DC-word result is checked.
 */
#include "machine/loader/link.h"

#include <type_traits>

#include "constants/address_pass/address_pass.h"
#include "directives/dc_memory_words.h"
#include "machine/loader/address_index.h"
#include "machine/loader/image_family.h"
#include "machine/loader/memory_image.h"
#include "machine/loader/size_check.h"
#include "model/correct_scode.h"

namespace loader {

namespace {

// Each loop finishes every program before the next step begins, so all addresses are fixed before
// any word is laid. The image loop also needs LayProgram to set the next program's AbAdrAtStart.
template <class F>
int Link(const LinkDesc& d, const ImageDesc& image, TBasicData& b, Tcomet2& m, const LinkGame& game)
{
    const auto n = static_cast<std::int32_t>(F::Prgs(b).size());
    for (std::int32_t p = 0; p < n; ++p) {
        const int result = d.dc_words(p);
        // Without dc_words_checked, the result of dc_words is not looked at here.
        if (d.dc_words_checked && (game.sum_errors() > 0 || result < 0)) return -(p + 1);
    }
    for (std::int32_t p = 0; p < n; ++p) {
        d.address_pass(p);
        if (game.sum_errors() > 0) return -(p + 1);
    }
    // The size check reports its own findings; the link only adds one to the caller's error
    // counter.
    if (CheckMaxMrySize<F>(b, d.pipe) < 0) {
        ++game.counters.ErrorKazu;
        return -2;
    }
    // Only the wide family fills the machine's address-to-line map, from the record index, before
    // any program is laid.
    if constexpr (std::is_same_v<F, WideImage>) FillAdrToLine(AddressIndex<F>(b), m);
    const ImageCtx ctx{b, m, d.pipe};
    for (std::int32_t p = 0; p < n; ++p) {
        const int result = LayProgram<F>(ctx, image, p);
        // Any error counted while laying, such as a word-count mismatch or a word beyond program
        // memory, stops the link at this program.
        if (game.sum_errors() > 0 || result < 0) return -(p + 1);
    }
    return 0;
}

// The wide DC memory words count their findings in the checker.
int DcWordsNW(std::int32_t p) { return SetMryInAtDC_NWCS(*pCorrectScode, p); }

}  // namespace

// Only WP checks the DC-word result after each program; WP and NW share the wide DC words but take
// different address passes.
const LinkDesc kLinkWP{
    .pipe = findings::kWP,
    .wide = true,
    .dc_words = DcWordsNW,
    .dc_words_checked = true,
    .address_pass = AdrCk53NWPCS,
};
const LinkDesc kLinkNW{
    .pipe = findings::kNW,
    .wide = true,
    .dc_words = DcWordsNW,
    .dc_words_checked = false,
    .address_pass = AdrCk53NWCS,
};
const LinkDesc kLinkAP{
    .pipe = findings::kAP,
    .wide = false,
    .dc_words = SetMryInAtDC_APCS,
    .dc_words_checked = false,
    .address_pass = AdrCk53APCS,
};
const LinkDesc kLinkNA{
    .pipe = findings::kNA,
    .wide = false,
    .dc_words = SetMryInAtDC_NACS,
    .dc_words_checked = false,
    .address_pass = AdrCk53NACS,
};

int RunLink(const LinkDesc& d, TBasicData& b, Tcomet2& m, const LinkGame& game)
{
    return d.wide ? Link<WideImage>(d, kImageWide, b, m, game) : Link<NarrowImage>(d, kImageNarrow, b, m, game);
}

}  // namespace loader
