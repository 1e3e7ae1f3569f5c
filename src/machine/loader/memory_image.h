#pragma once
// The memory image: the words of one program laid into the machine's memory
// from the program's first address on, line by line, then its literal pool.
// The next program starts where the pool ends.
//
// The image of the wide records (SetMemoryNW10GM, modes "NaW", "NWW", "WP")
// and of the narrow ones (SetMemoryNA10GM, "AP", "NA") is one step; what
// tells them apart is an ImageDesc.
//
// Every line lays exactly the words its word count says, at the address the
// address pass gave it: a line whose records hold fewer words lays the ones
// it has, one whose records hold more lays no more than its count, and both
// are reported and counted. So the image never drifts from the addresses
// the labels were given, and any inconsistency fails the link.

#include <cstdint>
#include <string_view>

#include "machine/comet2.h"
#include "model/basic_data.h"
#include "model/finding_pipeline.h"

namespace loader {

// How a family stores a word.
enum class WordStore {
    kDirect,         // Memory[a] := value
    kRefuseChanges,  // SetMemoryNA: keeps a different non-zero word and reports
};

struct ImageDesc {
    WordStore store;
    // A character DC operand may also carry the tag "MoziRetu".
    bool moziretu_is_char;
};

// The two families, side by side.
inline constexpr ImageDesc kImageWide{
    .store = WordStore::kDirect,
    .moziretu_is_char = false,
};
inline constexpr ImageDesc kImageNarrow{
    .store = WordStore::kRefuseChanges,
    .moziretu_is_char = true,
};

// Results of the image step.
inline constexpr int kImageLaid = 0;
inline constexpr int kImageEmptyCharConstant = -44;  // a character operand without characters
inline constexpr int kImageInconsistent = -45;       // some word could not be laid as counted

// The objects the image works on, and the pipeline whose door and records
// its findings use. Findings count in the basic data's error counter, which
// the mode loop's error sum reads.
struct ImageCtx {
    TBasicData& b;
    Tcomet2& m;
    findings::Pipeline pipe;
};

// Lays program p. Returns kImageLaid, kImageEmptyCharConstant (at once, as
// soon as such an operand is met) or kImageInconsistent (after the whole
// program). A p that is no program lays nothing and returns kImageLaid.
template <class F>
int LayProgram(const ImageCtx& ctx, const ImageDesc& d, std::int32_t p);

// SetMemoryNA: stores value at address unless a different non-zero word is
// there (compared on the lower 16 bits). 0 stored, -1 refused (reported on
// the narrow console). An address outside memory is refused too.
int StoreRefusingChanges(Tcomet2& m, std::int32_t address, std::int32_t value);

}  // namespace loader

// The entry points on the global objects.
int SetMemoryNW10GM(std::int32_t p);
int SetMemoryNA10GM(std::int32_t p);
int SetMemoryNA(std::int32_t address, std::int32_t value);
