// The machine's state: construction, Reset and the execution-count scans.

#include "machine/comet2.h"

#include <cmath>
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

int Tcomet2::DetMaxRunKazuDigit() {
    const std::int64_t most = DetMaxRunKazu();
    // log10(0) has no value; a machine that ran nothing gets 0.
    MaxRunKazuDigit = most > 0 ? static_cast<int>(std::lround(std::log10(static_cast<double>(most)))) : 0;
    return MaxRunKazuDigit;
}

void Tcomet2::SetFilename(std::string_view name) {
    const std::size_t n = name.size() < kFilenameSize - 1 ? name.size() : kFilenameSize - 1;
    std::memcpy(Filename, name.data(), n);
    Filename[n] = '\0';
}
