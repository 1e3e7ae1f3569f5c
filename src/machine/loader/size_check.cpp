/*
 * Sums the word counts of every program record of one image family and checks the total against
 * two bounds: the whole machine, then the programs' own limit. The first bound exceeded is
 * reported through the family's pipeline and decides the result. The explicit instantiations at
 * the end provide both families.
 */
#include "machine/loader/size_check.h"

#include "machine/loader/image_family.h"
#include "constants/address_pass/address_pass.h"
#include "constants/address_pass/address_pass_texts.h"

namespace loader {

template <class F>
std::int64_t TotalProgramWords(const TBasicData& b)
{
    std::int64_t total = 0;
    // Summed in 64 bits, so the comparisons below see the full total however large the counts add
    // up.
    for (const auto& prg : F::Prgs(b)) total += prg.PrgWordKazu;
    return total;
}

template <class F>
int CheckMaxMrySize(TBasicData& b, const findings::Pipeline& pipe)
{
    const std::int64_t total = TotalProgramWords<F>(b);
    // The machine bound is tested first, so a total above both bounds gets one report and -1,
    // never -2 as well; for example 70000 gives -1, while 65100 passes this test and gives -2.
    if (total > kMaxMachineWords) {
        findings::Report(pipe, b, 1, constants::texts::kSizeAbove16Bits, 0, {total});
        return -1;
    }
    if (total > constants::kProgramWordsLimit) {
        findings::Report(pipe, b, 1, constants::texts::kSizeAboveStack, 0, {total});
        return -2;
    }
    return 0;
}

// The template bodies exist only in this file, so both families are instantiated here.
template std::int64_t TotalProgramWords<WideImage>(const TBasicData&);
template std::int64_t TotalProgramWords<NarrowImage>(const TBasicData&);
template int CheckMaxMrySize<WideImage>(TBasicData&, const findings::Pipeline&);
template int CheckMaxMrySize<NarrowImage>(TBasicData&, const findings::Pipeline&);

}  // namespace loader
