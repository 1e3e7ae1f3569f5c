#pragma once
// The engine of the mode loops. Every mode loop repeats one cycle: report the
// previous assembly, show the main menu, and when a source file was read, run
// the mode's chain of assembly steps, link, write the dumps and run the
// machine. The modes differ only in what their description (ModeLoop) names:
// the reader behind the menu, the chain and its stop rules, the link and its
// stop policy, the dump writer and runner, the clean-ups, and a few flags.
// The descriptions of the six modes are in driver/mode_tables*.cpp.

#include <functional>
#include <string>
#include <vector>

#include "driver/dump_notices.h"

class TGame;

using FileStep = std::function<int(TGame&)>;
using ProgramStep = std::function<int(TGame&, int program)>;
using MenuStep = std::function<int(TGame&, std::string& chosen_file)>;
using SourceReader = std::function<int(const std::string& file_name)>;

// When a step stops the chain (or a check driver); rules combine with |.
enum StopRule : unsigned {
    kStopNever = 0,
    kStopNegative = 1u << 0,  // the step's result is below 0
    kStopPositive = 1u << 1,  // the step's result is above 0
    kStopNonZero = kStopNegative | kStopPositive,
    kStopErrors = 1u << 2,    // after a sum, the error total is above 0
};

// Whether a step's result stops under its rules (kStopNegative, kStopPositive).
bool StopsOnResult(unsigned stop, int result);

// One step of an assembly chain: a whole-file operation whose result is
// tested, or an operation run on every program in file order (its results
// are not tested; kStopErrors is tested once after the last program).
struct ChainStep {
    std::string name;
    FileStep file;
    ProgramStep program;
    unsigned stop = kStopNever;
};

ChainStep WholeFileStep(std::string name, FileStep step, unsigned stop);
ChainStep PerProgramStep(std::string name, ProgramStep step, unsigned stop);

// Which console time lines a mode prints: the wide ones with the timing
// method's name, or the narrow ones of the char-table mode.
enum class TimeLines { kWide, kNarrow };

// How a failed link (negative result, or errors counted) leaves the cycle:
// straight back to the top, or after the link time line and the clean-up.
enum class LinkStop { kBeforeTimeLine, kAfterTimeLineAndCleanUp };

struct ModeLoop {
    std::string name;

    // Once at loop entry, before the banner (the clears of the mode).
    std::function<void(TGame&)> enter;

    // Top of the cycle.
    bool reprint_messages = false;          // print the filed messages after a failed assembly
    bool summary_before_time_line = false;  // the error summary comes before the time line
    TimeLines time_lines = TimeLines::kWide;
    std::function<void()> clear_records;    // the line and program records of the mode
    bool empty_messages_after_clear = false;

    // The main menu: 0 when a file was chosen (named in `chosen_file`),
    // 8888 after a mode change, above 8888 (unsigned) to leave, any other
    // value back to the top.
    MenuStep menu;
    // Reads the chosen file into the mode's records (driver/source_reading.h):
    // 0 when it was read, else back to the top. Absent when the menu reads
    // the file itself.
    SourceReader read;

    // The assembly chain, and the number of programs its per-program steps
    // run on.
    std::vector<ChainStep> chain;
    std::function<int()> program_count;

    // Link: its result L (absent: L = 0).
    FileStep link;
    LinkStop link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    // After a clean link, before the success message.
    std::function<void(TGame&)> after_link;

    bool go_on_prompt = false;  // ask before running an assembly with warnings
    // Writes a dump file (the assembled or the resultant one): 0 when it was
    // written whole, after calling `written` (see DumpWrite in
    // driver/dump_notices.h); absent: none, and no dump is announced.
    DumpWrite dump;
    // Runs the loaded programs; absent: nothing runs.
    FileStep run;

    std::function<void()> clean_up;  // end of every cycle that linked
    std::function<void()> leave;     // when the loop returns
};

// Runs the loop of a mode: 0 when the user chose Exit (or input ended at the
// main menu), 8888 when the user chose another mode.
int RunModeLoop(TGame& game, const ModeLoop& mode);

// The menu results the loops act on.
inline constexpr int kMenuFileRead = 0;
inline constexpr int kMenuModeChanged = 8888;
inline constexpr int kMenuExit = 123123;
