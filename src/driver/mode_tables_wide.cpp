// The wide pipelines' modes: "WP" (wide buffers), "NWW"/"NwW" (wide inline)
// and "NaW" (a narrow file read into the wide inline records). Their loops
// share one chain; they differ in the check driver and in a few flags.
#include "driver/mode_tables.h"

#include "driver/game.h"
#include "driver/main_menu.h"
#include "driver/source_reading.h"
#include "constants/address_pass/address_pass.h"
#include "constants/literal_closing.h"
#include "constants/literal_syntax.h"
#include "constants/sign_blanks.h"
#include "directives/dc_ds.h"
#include "directives/dc_memory_words.h"
#include "directives/ds_directive.h"
#include "instructions/dispatch.h"
#include "lexer/line_analysis.h"
#include "machine/comet2.h"
#include "machine/loader/dump_writer.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "structure/structure.h"

namespace {

// The number of programs the wide split recorded in vecPrgW. Per-program indices must stay below
// it.
int WidePrgKazu()
{
    return static_cast<int>(pBasicData->vecPrgW.size());
}

// with_messages false keeps the message list from before entering. Only NwW passes false.
void EnterWide(TGame&, bool with_messages)
{
    if (with_messages) {
        pMsgList->ClearMsgList();
    }
    pBasicData->ClearSrcDataW();
    pSessionData->ClearSrcChH();
    pCorrectScode->InitRegNameCS();
}

// Clears the narrow source records as well as the wide ones, so a cycle leaves neither behind. It
// runs as the clean_up of all three wide loops.
void CleanUpWide()
{
    pCorrectScode->InitRegNameCS();
    pBasicData->ClearSrcDataWAll();
    pBasicData->ClearSrcDataAAll();
}

// Leaving a loop is the clean-up of a cycle and the raw rows besides.
void LeaveWide()
{
    CleanUpWide();
    pSessionData->ClearSrcChH();
}

int RunWide(TGame&)
{
    return pComet2->Run3NW();
}

// ---- Steps of the wide pipelines ------------------------------------------

int Label35GOfPrgW(TGame&, int i)
{
    // vecPrgW is indexed without a bounds check, so i must be below WidePrgKazu().
    const PrgDataW& prg = pBasicData->vecPrgW[static_cast<std::size_t>(i)];
    return Label35GNWCS(prg.StartLine, prg.EndLine);
}

int DetDefLineW(TGame&, int i) { return DetDefLineNWCS(i); }
int SearchApostW(TGame&, int i) { return SearchApostInPrgNW(i); }

// The copy into the work strings comes first; only edit30cNWCS's result reaches the stop test.
int CopyOprndComToWorkAndEdit30cW(TGame&, int i)
{
    CopyOprndComStrToWorkNW(i);
    return edit30cNWCS(i);
}

int SignBlanksW(TGame&, int i) { return edit50NWCS(i); }
int StrConstLiteralW(TGame&, int i) { return CkStrConstLiteralNW(i); }

// The two extractors differ in their callback: WP writes DC operands through OprndAtDCtoChH_NWPCS,
// NW through OprndAtDCtoChH_NWCS.
int ExtractAllOprndsWP(TGame&, int i) { return ExtractAllOprndsNWPCS(i, OprndAtDCtoChH_NWPCS); }
int ExtractAllOprndsW(TGame&, int i) { return ExtractAllOprndsNWCS(i, OprndAtDCtoChH_NWCS); }

CheckDriver MakeCheckDriverWP()
{
    CheckDriver d;
    d.name = "CkPrgLinesWP";
    d.program_count = WidePrgKazu;
    // Every stop has a code of its own.
    d.steps = {
        DriverStep{"Label35GNWCS", Label35GOfPrgW, kStopErrors, false, {}, -1},
        DriverStep{"SplitLabelOpOprndNWP, CkOpStrNWCS",
                   [](TGame&, int i) {
                       // The split's result is dropped, and only a negative CkOpStrNWCS result
                       // stops here, with -2.
                       SplitLabelOpOprndNWP(i);
                       return CkOpStrNWCS(i);
                   },
                   kStopNegative, false, -2, {}},
        DriverStep{"DetDefLineNWCS", DetDefLineW, kStopNegative | kStopErrors, false, -31, -32},
        DriverStep{"SearchApostInPrgNW", SearchApostW, kStopErrors, false, {}, -4},
        DriverStep{"CopyOprndComStrToWorkNW, edit30cNWCS", CopyOprndComToWorkAndEdit30cW,
                   kStopNegative | kStopErrors, false, -51, -52},
        DriverStep{"edit50NWCS", SignBlanksW, kStopErrors, false, {}, -6},
        DriverStep{"SplitComAtSemicolonNW, CkLiteralNWP",
                   [](TGame&, int i) {
                       SplitComAtSemicolonNW(i);
                       return CkLiteralNWP(i);
                   },
                   kStopNegative | kStopErrors, false, -71, -72},
        DriverStep{"CkStrConstLiteralNW", StrConstLiteralW, kStopNegative | kStopErrors, false, -81, -82},
        DriverStep{"operand field, copies and commas",
                   [](TGame&, int i) {
                       // TrimZenOprndComNWCS takes no program index and runs again on each
                       // program's pass. Only the comma check's result is tested, and an error
                       // stop returns -9.
                       TrimZenOprndComNWCS();
                       TrimOprndComStrNW(i);
                       CopyOprndComStrToChWH_WP3BD(i);
                       NewOprndsOfPrgW(i);
                       return CkNextOprndAriWithCommaWP_CS(i);
                   },
                   kStopErrors, false, {}, -9},
        DriverStep{"operand20m15NWPCS", [](TGame&, int i) { return operand20m15NWPCS(i); }, kStopErrors, false, {},
                   -110},
        DriverStep{"ExtractAllOprndsNWPCS", ExtractAllOprndsWP, kStopErrors, false, {}, -120},
        DriverStep{"OpCkWPCS", [](TGame&, int i) { return OpCkWPCS(i); }, kStopErrors, false, {}, -130},
        DriverStep{"SetMryInAtDS_NWPCS, SetMryInAtDC_NWCS",
                   [](TGame&, int i) {
                       SetMryInAtDS_NWPCS(i);
                       // The DS pass's result is dropped. SetMryInAtDC_NWCS gets the checker
                       // object passed in explicitly, and an error stop returns -20.
                       return SetMryInAtDC_NWCS(*pCorrectScode, i);
                   },
                   kStopErrors, false, {}, -20},
        DriverStep{"AdrCk53NWPCS", [](TGame&, int i) { return AdrCk53NWPCS(i); }, kStopErrors, false, {}, -150},
    };
    return d;
}

CheckDriver MakeCheckDriverNW()
{
    CheckDriver d;
    d.name = "CkPrgLinesNW";
    d.program_count = WidePrgKazu;
    // Stops return the kept result. The steps are those of "WP"; the operand
    // slots are made with the copy, so there is no separate slot step.
    d.steps = {
        DriverStep{"Label35GNWCS", Label35GOfPrgW, kStopErrors, false, {}, {}},
        DriverStep{"SplitLabelOpOprndNW, CkOpStrNWCS",
                   [](TGame&, int i) {
                       SplitLabelOpOprndNW(i);
                       return CkOpStrNWCS(i);
                   },
                   kStopNegative, true, {}, {}},
        DriverStep{"DetDefLineNWCS", DetDefLineW, kStopNegative | kStopErrors, true, {}, {}},
        DriverStep{"SearchApostInPrgNW", SearchApostW, kStopErrors, false, {}, {}},
        DriverStep{"CopyOprndComStrToWorkNW, edit30cNWCS", CopyOprndComToWorkAndEdit30cW,
                   kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"edit50NWCS", SignBlanksW, kStopErrors, false, {}, {}},
        DriverStep{"SplitComAtSemicolonNW, CkLiteral15NW",
                   [](TGame&, int i) {
                       SplitComAtSemicolonNW(i);
                       return CkLiteral15NW(i);
                   },
                   kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"CkStrConstLiteralNW", StrConstLiteralW, kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"operand field, copies and slots",
                   [](TGame&, int i) {
                       TrimZenOprndComNWCS();
                       TrimOprndComStrNW(i);
                       CopyOprndComStrToChWH2BD(i);
                       // The slots come from ExtractOprndsInPrgNW, and its result is the one
                       // tested for errors.
                       return ExtractOprndsInPrgNW(i);
                   },
                   kStopErrors, false, {}, {}},
        DriverStep{"ExtractAllOprndsNWCS", ExtractAllOprndsW, kStopErrors, false, {}, {}},
        DriverStep{"OpCkNWCS", [](TGame&, int i) { return OpCkNWCS(i); }, kStopErrors, false, {}, {}},
        DriverStep{"SetMryInAtDS_NWCS, SetMryInAtDC_NWCS",
                   [](TGame&, int i) {
                       SetMryInAtDS_NWCS(i);
                       return SetMryInAtDC_NWCS(*pCorrectScode, i);
                   },
                   kStopErrors, false, {}, {}},
        DriverStep{"AdrCk53NWCS", [](TGame&, int i) { return AdrCk53NWCS(i); }, kStopErrors, false, {}, {}},
    };
    return d;
}

// The chain of the wide pipelines: normalising, START and END, the program
// split, the START/END labels with the comment cut, text between programs,
// program names, the check driver, then unreferenced labels and programs
// never called. The modes differ in their driver and in whether the
// normalising pass also stops on a positive result.
std::vector<ChainStep> WideChain(const char* driver_name, FileStep driver, unsigned edit_stop)
{
    // Twelve steps for every wide mode. Only editNWB's stop mask comes from the caller; NaW's mask
    // adds positive results.
    return {
        WholeFileStep("TabToSpaceBeforeApostNW", [](TGame&) { return TabToSpaceBeforeApostNW(); }, kStopNever),
        WholeFileStep("CopySrcStrToWorkNW", [](TGame&) { return CopySrcStrToWorkNW(); }, kStopNever),
        WholeFileStep("editNWB", [](TGame&) { return editNWB(); }, edit_stop),
        WholeFileStep("TabToSpaceBeforeApostNW", [](TGame&) { return TabToSpaceBeforeApostNW(); }, kStopNever),
        WholeFileStep("StartEnd10NWB", [](TGame&) { return StartEnd10NWB(); }, kStopNegative | kStopErrors),
        WholeFileStep("StartEnd20NW", [](TGame&) { return StartEnd20NW(); }, kStopNegative | kStopErrors),
        PerProgramStep("StartEndNWCS, CutComOutsideApostW",
                       [](TGame&, int i) {
                           // StartEndNWCS's result is dropped; only the comment cut's result is
                           // tested for errors.
                           StartEndNWCS(i);
                           return CutComOutsideApostW(i);
                       },
                       kStopErrors),
        WholeFileStep("IsAnySrcOutsideSartEndNWCS", [](TGame&) { return IsAnySrcOutsideSartEndNWCS(); }, kStopErrors),
        PerProgramStep("CkPrgNameNWCS", [](TGame&, int i) { return CkPrgNameNWCS(i); }, kStopErrors),
        WholeFileStep("CkPrgNameDoubleNWBD", [](TGame&) { return CkPrgNameDoubleNWBD(); }, kStopNegative | kStopErrors),
        WholeFileStep(driver_name, std::move(driver), kStopNegative | kStopErrors),
        WholeFileStep("CkLabelInUseNWBD, CkPrgNameInUseNWBD",
                      [](TGame&) {
                          // The label use check's result is dropped; only the program-name use
                          // check decides this step's stop.
                          CkLabelInUseNWBD();
                          return CkPrgNameInUseNWBD();
                      },
                      kStopErrors),
    };
}

// ---- Mode loops ------------------------------------------------------------

ModeLoop MakeModeLoopWP()
{
    // The base wide loop. NwW copies it and NaW copies NwW, so every field not overridden there,
    // such as clear_records, menu, dump, run, clean_up and leave, comes from here.
    ModeLoop m;
    m.name = "FightWP";
    m.enter = [](TGame& g) { EnterWide(g, true); };
    m.reprint_messages = true;
    m.time_lines = TimeLines::kWide;
    m.clear_records = [] { pBasicData->ClearSrcDataW(); };
    m.empty_messages_after_clear = false;
    m.menu = [](TGame&, std::string& file) { return MainMenu(file); };
    m.read = ReadSourceW;
    m.program_count = WidePrgKazu;
    m.chain = WideChain("CkPrgLinesWP", CkPrgLinesWP, kStopNegative | kStopErrors);
    m.link = [](TGame& g) { return Link31NWPGM(LinkGameOf(g)); };
    // Only WP stops its link before the time line. The other wide loops stop after the time line
    // and the clean-up.
    m.link_stop = LinkStop::kBeforeTimeLine;
    m.go_on_prompt = true;
    m.dump = DspRegMry70NW;
    m.run = RunWide;
    m.clean_up = CleanUpWide;
    m.leave = LeaveWide;
    return m;
}

ModeLoop MakeModeLoopNwW()
{
    // A fresh copy of WP's description, not the cached one. It keeps WP's reader, dump, run,
    // clean-up and leave, and keeps the earlier messages on entry.
    ModeLoop m = MakeModeLoopWP();
    m.name = "FightNwW";
    m.enter = [](TGame& g) { EnterWide(g, false); };
    m.reprint_messages = false;
    m.chain = WideChain("CkPrgLinesNW", CkPrgLinesNW, kStopNegative | kStopErrors);
    m.link = [](TGame& g) { return Link31NWGM(LinkGameOf(g)); };
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.go_on_prompt = false;
    return m;
}

ModeLoop MakeModeLoopNaW()
{
    // Inherits NwW's check driver, link, link stop and no go-on prompt, but clears messages on
    // entry and reprints them like WP.
    ModeLoop m = MakeModeLoopNwW();
    m.name = "FightNaW";
    m.enter = [](TGame& g) { EnterWide(g, true); };
    m.reprint_messages = true;
    m.empty_messages_after_clear = true;
    // It reads with ReadSourceAW rather than ReadSourceW; the rest of the chain is NwW's.
    m.read = ReadSourceAW;
    // Its normalising step also stops on a positive result.
    m.chain = WideChain("CkPrgLinesNW", CkPrgLinesNW, kStopNonZero | kStopErrors);
    return m;
}

}  // namespace

// Each description is built on the first call and then returned by reference for the rest of the
// run.
const CheckDriver& CheckDriverWP()
{
    static const CheckDriver d = MakeCheckDriverWP();
    return d;
}
const CheckDriver& CheckDriverNW()
{
    static const CheckDriver d = MakeCheckDriverNW();
    return d;
}
const ModeLoop& ModeLoopWP()
{
    static const ModeLoop m = MakeModeLoopWP();
    return m;
}
const ModeLoop& ModeLoopNwW()
{
    static const ModeLoop m = MakeModeLoopNwW();
    return m;
}
// MakeModeLoopNaW builds its own WP and NwW copies, so it never shares objects with the cached
// loops above.
const ModeLoop& ModeLoopNaW()
{
    static const ModeLoop m = MakeModeLoopNaW();
    return m;
}
