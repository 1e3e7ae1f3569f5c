// The machine's state: construction, Reset and the execution-count scans.

#include "machine/comet2.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Zero tables from calloc: memory the allocator takes fresh from the system
// is zero already and is not written, so its pages stay untouched.
void* ZeroTables(std::size_t size)
{
    void* p = std::calloc(1, size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

void Tcomet2::FreeTables::operator()(Tables* t) const noexcept { std::free(t); }

Tcomet2::Tcomet2()
    : tables_(static_cast<Tables*>(ZeroTables(sizeof(Tables)))),
      Memory(tables_->Memory),
      RunKazu(tables_->RunKazu),
      AdrToLine(tables_->AdrToLine),
      global_guard_(pComet2, this)
{
    Reset();
}

void Tcomet2::Reset() {
    // The console sink writes numbers in decimal always; nothing to switch.
    SP = kStackTop;
    OS = 0;
    PR = 0;
    maxAdr = 0;
    maxStoredAdr = -1;
    // A word or count that is zero already is not written: most of them
    // were never touched, and a page the process only reads costs no memory.
    for (int i = 0; i < kResetCount; ++i) {
        if (Memory[i] != 0) Memory[i] = 0;
        if (RunKazu[i] != 0) RunKazu[i] = 0;
        AdrToLine[i] = -1;
    }
    MaxRunKazu = 0;
    MaxRunKazuDigit = 0;
    // Every slot, so that nothing of an earlier run shows in a later dump.
    for (int& slot : StackArea) slot = 0;
    for (int& gr : GR) gr = 0;
    Fovf = 0;
    Fsign = 0;
    Fzero = 0;
    Filename[0] = '\0';
}

std::int64_t Tcomet2::DetMaxRunKazu() {
    std::int64_t most = 0;
    for (int a = 0; a < kRunCountScanEnd; ++a) {
        if (RunKazu[a] > most) most = RunKazu[a];
    }
    MaxRunKazu = most;
    return most;
}

namespace {

// The least integer above 10^(k + 1/2), for k = 0, 1, ...: a count n > 0
// whose decimal logarithm rounds to k lies in [kAboveHalfDecade[k - 1],
// kAboveHalfDecade[k]). No integer lies on 10^(k + 1/2) itself, so there is
// no tie to break. Worked out in integers, the rounding needs no floating
// point library (and so the program loads none); in doubles, counts past
// 10^15 would come near the precision of the logarithm.
constexpr std::int64_t kAboveHalfDecade[] = {
    4, 32, 317, 3163, 31623, 316228, 3162278, 31622777, 316227767, 3162277661, 31622776602,
    316227766017, 3162277660169, 31622776601684, 316227766016838, 3162277660168380,
    31622776601683794, 316227766016837934, 3162277660168379333,
};

int RoundedDecimalLog(std::int64_t n)
{
    int k = 0;
    for (const std::int64_t above : kAboveHalfDecade) {
        if (n < above) break;
        ++k;
    }
    return k;
}

}  // namespace

int Tcomet2::DetMaxRunKazuDigit() {
    const std::int64_t most = DetMaxRunKazu();
    // log10(0) has no value; a machine that ran nothing gets 0.
    MaxRunKazuDigit = most > 0 ? RoundedDecimalLog(most) : 0;
    return MaxRunKazuDigit;
}

void Tcomet2::SetFilename(std::string_view name) {
    const std::size_t n = name.size() < kFilenameSize - 1 ? name.size() : kFilenameSize - 1;
    std::memcpy(Filename, name.data(), n);
    Filename[n] = '\0';
}
