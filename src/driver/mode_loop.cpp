/*
 * Drives the cycle of every mode. RunModeLoop takes the menu's result, and for a file that was
 * read it runs RunChain, LinkAssembly and DumpAndRun in that order. ReportLastAssembly and
 * PrepareAssembly then run at the top of the next pass. The ModeLoop description supplies each
 * mode-specific step as an optional callable that is tested before use, so an absent one is
 * skipped or counts as 0. State passes between cycles through TGame's error counters and the
 * global session, basic data, message and timer objects.
 */
#include "driver/mode_loop.h"

#include "driver/mode_cycle.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "driver/banner.h"
#include "driver/dump_notices.h"
#include "driver/game.h"
#include "driver/loop_state.h"
#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/run_interrupt.h"
#include "model/basic_data.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "platform/console_sink.h"

ChainStep WholeFileStep(std::string name, FileStep step, unsigned stop)
{
    // Fills only `file`. RunChain tests `program` first, so a step with both set would run per
    // program.
    ChainStep s;
    s.name = std::move(name);
    s.file = std::move(step);
    s.stop = stop;
    return s;
}

ChainStep PerProgramStep(std::string name, ProgramStep step, unsigned stop)
{
    ChainStep s;
    s.name = std::move(name);
    s.program = std::move(step);
    s.stop = stop;
    return s;
}

bool StopsOnResult(unsigned stop, int result)
{
    // For example, kStopNegative with result 3 does not stop, kStopNonZero with 3 does, and
    // kStopNever never stops.
    return ((stop & kStopNegative) != 0 && result < 0) || ((stop & kStopPositive) != 0 && result > 0);
}

namespace {

void PrintShortTimeLine(TimeLines lines)
{
    if (lines == TimeLines::kWide) {
        pTimeVcl->DspTimeReadAsmW();
    } else {
        pTimeVcl->DspTimeReadAsmA();
    }
}

void PrintLinkTimeLine(TimeLines lines)
{
    pTimeVcl->LinkEnd();
    if (lines == TimeLines::kWide) {
        pTimeVcl->DspTimeReadAsmLinkW();
    } else {
        pTimeVcl->DspTimeReadAsmLinkA();
    }
}

}  // namespace

bool RunChain(TGame& game, const ModeLoop& mode)
{
    // Per-program results are ignored, and an absent program_count runs them zero times.
    // kStopErrors is checked after every kind of step, even one with neither callable set.
    for (const ChainStep& step : mode.chain) {
        if (step.program) {
            const int count = mode.program_count ? mode.program_count() : 0;
            for (int i = 0; i < count; ++i) {
                step.program(game, i);
            }
        } else if (step.file) {
            if (StopsOnResult(step.stop, step.file(game))) {
                return false;
            }
        }
        if ((step.stop & kStopErrors) != 0 && game.SumErrorKazu() > 0) {
            return false;
        }
    }
    return true;
}
void ReportLastAssembly(TGame& game, const ModeLoop& mode)
{
    // The result of this first sum is not used; the summary and the error test follow it.
    game.SumErrorKazu();
    if (mode.summary_before_time_line) {
        game.DspErrorKazu(kErrorSummaryTailJ, 'h');
    }
    // Only a failed previous assembly stops the assembly clock here; a linked one already stopped
    // it in LinkAssembly.
    if (game.SumErrorKazu() > 0) {
        pTimeVcl->AssembleEndTime();
        if (mode.reprint_messages) {
            pMsgList->DspMsgList();
        }
        PrintShortTimeLine(mode.time_lines);
    }
    if (!mode.summary_before_time_line) {
        game.DspErrorKazu(kErrorSummaryTailJ, 'h');
    }
}

void PrepareAssembly(TGame& game, const ModeLoop& mode)
{
    if (mode.clear_records) {
        mode.clear_records();
    }
    ResetAllCounters(game);
    if (mode.empty_messages_after_clear) {
        pMsgList->ClearMsgList();
    }
    pSessionData->ClearSrcChH();
    TakeEditorChoice();
    // The dumps are named after the last source file until a menu item names another.
    pBasicData->SetSrcFileName(pSessionData->LastSrcFile);
}

Linked LinkAssembly(TGame& game, const ModeLoop& mode)
{
    pTimeVcl->AssembleEndTime();
    // Language 0 prints the warning count; any other language prints the error summary.
    if (game.LangIndex == 0) {
        game.DspWarningKazu("");
    } else {
        game.DspErrorKazu("", 'f');
    }
    pSessionData->ClearSrcChH();
    // The machine is reset and given the language before the link fills it.
    pComet2->Reset();
    pComet2->LangIndex = pBasicData->LangIndex;

    const int link_result = mode.link ? mode.link(game) : 0;
    // A link that counted an error never reaches the success message, even
    // when its result looks clean.
    const bool failed = link_result < 0 || game.SumErrorKazu() > 0;
    if (failed && mode.link_stop == LinkStop::kBeforeTimeLine) {
        return Linked::kStoppedEarly;
    }
    PrintLinkTimeLine(mode.time_lines);
    if (failed) {
        return Linked::kFailed;
    }
    if (mode.after_link) {
        mode.after_link(game);
    }
    DspAssembled(game);
    return Linked::kAssembled;
}

void DumpAndRun(TGame& game, const ModeLoop& mode)
{
    if (mode.dump) {
        DspAssembledMrySaved(game.AssembledFileName, mode.dump);
    }
    // Without the prompt, or with a GoOnMenu result of 0, the program runs and the resultant dump
    // is written; any other answer skips both.
    const int go_on = mode.go_on_prompt ? game.GoOnMenu() : 0;
    if (go_on == 0) {
        // From the run's start until its dump is written whole, Ctrl+C only
        // stops the run: pressed twice, its second press would otherwise end
        // the program between the run and its dump. After a run it stopped,
        // the hold goes on until the Enter prompt of the menu is answered,
        // where a quick second press lands. Before (the question whether to
        // go on) and after, Ctrl+C keeps its usual effect.
        auto ctrl_c_held = std::make_unique<machine::RunAndDumpInterruptScope>();
        if (mode.run) {
            mode.run(game);
        }
        // These calls follow the run even when no runner is set.
        pComet2->DetMaxRunKazu();
        pComet2->DetMaxRunKazuDigit();
        if (mode.dump) {
            DspResultantMrySaved(game.ResultantFileName, mode.dump);
        }
        machine::KeepCtrlCHeldAfterRun(std::move(ctrl_c_held));
    }
}

int RunModeLoop(TGame& game, const ModeLoop& mode)
{
    if (mode.enter) {
        mode.enter(game);
    }
    DspBanner();
    TakeSessionLanguage(game);

    for (;;) {
        ReportLastAssembly(game, mode);
        PrepareAssembly(game, mode);
        std::string file;
        // An absent menu counts as Exit, and a reader's result replaces the menu's 0.
        int result = mode.menu ? mode.menu(game, file) : kMenuExit;
        if (result == kMenuFileRead && mode.read) {
            result = mode.read(file);
        }
        pTimeVcl->AssembleStart();
        TakeSessionLanguage(game);

        // Compared as unsigned, so that a negative result leaves the loop too.
        const auto unsigned_result = static_cast<std::uint32_t>(result);
        // For example, 123123 and a negative result such as -1 (4294967295 as unsigned) both leave
        // with 0, 8888 leaves with 8888, and 50 or 1 go back to the top.
        if (unsigned_result > static_cast<std::uint32_t>(kMenuModeChanged) || result == kMenuModeChanged) {
            if (mode.leave) {
                mode.leave();
            }
            return result == kMenuModeChanged ? kMenuModeChanged : 0;
        }
        if (result != kMenuFileRead) {
            continue;
        }
        // A stopped chain skips the link, the dumps and clean_up; its errors are reported at the
        // top of the next cycle.
        if (!RunChain(game, mode)) {
            continue;
        }
        const Linked linked = LinkAssembly(game, mode);
        if (linked == Linked::kStoppedEarly) {
            continue;
        }
        if (linked == Linked::kAssembled) {
            DumpAndRun(game, mode);
        }
        // Reached after kFailed and kAssembled, but not after kStoppedEarly.
        if (mode.clean_up) {
            mode.clean_up();
        }
    }
}
