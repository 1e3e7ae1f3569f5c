#pragma once
// The size check of the link: all programs together may use at most 65035
// words, the addresses below the 500 words of the stack.

#include <cstdint>

#include "model/basic_data.h"
#include "model/finding_pipeline.h"

namespace loader {

// Words of the whole machine; programs may use constants::kProgramWordsLimit
// of them.
inline constexpr std::int64_t kMaxMachineWords = 65535;

// The sum of the word counts of the family's program records.
template <class F>
std::int64_t TotalProgramWords(const TBasicData& b);

// 0 when the total fits; -1 above 65535 words, -2 above 65035, each
// reported (English in both languages, filed) and counted in the basic
// data's error counter. The pipeline picks the wording of its family.
template <class F>
int CheckMaxMrySize(TBasicData& b, const findings::Pipeline& pipe);

}  // namespace loader

// The entry points on the global objects.
int CkMaxMrySizeNW();
int CkMaxMrySizeNA();
