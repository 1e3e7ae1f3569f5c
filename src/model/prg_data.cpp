/*
 * Reads AbAdrAtStart of a narrow or wide program record through one shared check, which reports a
 * negative address but returns it unchanged.
 */
#include "model/prg_data.h"

#include "platform/console_sink.h"

namespace {

std::int32_t CheckedAbAdrAtStart(std::int32_t adr)
{
    if (adr < 0) {
        platform::OutA() << "Prg. Error: " << adr << "=AbAdrAtStart < 0" << platform::endl;
    }
    return adr;
}

}  // namespace

std::int32_t GetAbAdrAtStartA(const PrgDataA& prg) { return CheckedAbAdrAtStart(prg.AbAdrAtStart); }
std::int32_t GetAbAdrAtStartW(const PrgDataW& prg) { return CheckedAbAdrAtStart(prg.AbAdrAtStart); }
