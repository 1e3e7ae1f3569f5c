#pragma once
// The dump file writer: the machine's registers, flags, memory and stack,
// with the labels, execution counts and source lines of the memory words,
// in a file meant for a monospaced font. The file is UTF-8 text.
//
// In order: the reading tip (now and then), the source file and the date,
// the phase times, the run time (in the resultant dump), the registers and
// flags, the memory table up to ten rows past the reserved area with a dash
// line where that area ends, a note on the reserved area, and the stack
// rows from the top of the stack down to where it is used.

#include <cstdint>
#include <string>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/loader/dump_desc.h"
#include "machine/loader/dump_source.h"
#include "machine/loader/dump_written.h"
#include "model/basic_data.h"
#include "platform/file_system.h"

namespace loader {

// What a dump reads besides the machine and its source.
struct DumpEnv {
    const TBasicData& b;             // the source file name, the language of the date
    TTimeVcl& timer;                 // the phase times
    const std::string& assembled_name;  // the dump written before the run has no run time
};

// Writes the dump of m to the file `file_name`. 0 when written; 1 when the
// file could not be written (a file cut short is removed).
//
// The console line before the dump is the caller's notice, left open: a
// dump that was written calls `written` (when given), and a dump with the
// narrow time line then ends the console's line; a dump that was not
// written starts its report on a line of its own, with the system's reason.
int WriteRegMryDump(const DumpDesc& d, const DumpSource& source, const Tcomet2& m, const DumpEnv& env,
                    const std::string& file_name, const DumpWritten& written = {});

// The text of the dump that WriteRegMryDump writes, for the file writer:
// its size counted first, its pieces made each time the writer asks for
// them, the same bytes each time (the date and the tip drawn once, here).
// It reads d, source and m as they are when it is made: they must outlive
// it and stay as they are.
platform::TextInPieces DumpText(const DumpDesc& d, const DumpSource& source, const Tcomet2& m, const DumpEnv& env,
                                const std::string& file_name);

// The console line (without its line end) of a dump that could not be
// written: that it does not open; or, where it was written in place and its
// old bytes had gone, what its clean-up left (`left`), in the language of
// `lang_index` (0 Japanese).
std::string NotWrittenLine(const std::string& file_name, const platform::Left& left, int lang_index);

// The stack slots the dump shows: slots 0..k, k returned. The scan from
// slot 1 stops at the fourth zero slot in a row; the rows always reach the
// top of the stack (SP), and never beyond slot 500.
int LastStackSlotShown(const Tcomet2& m);

}  // namespace loader

// The writers on the global objects: modes "NaW", "NWW", "WP"; "AP", "NA";
// and "NH". As WriteRegMryDump.
int DspRegMry70NW(const std::string& file_name, const loader::DumpWritten& written = {});
int DspRegMry68NA(const std::string& file_name, const loader::DumpWritten& written = {});
int DspRegMry68NH(const std::string& file_name, const loader::DumpWritten& written = {});
