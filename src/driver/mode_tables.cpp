// The processing modes, side by side. Each mode loop and each check driver is
// a description: what its steps are, where it stops, how it links, and the
// flags in which the loops differ. The engines (mode_loop.cpp,
// check_driver.cpp, narrow_link.cpp) run them.
//
// The steps of line analysis, program structure, instruction checks,
// constants, directives and the linker join these tables as entries; the
// tables hold what exists so far.
#include "driver/mode_tables.h"

#include <algorithm>

#include "driver/game.h"
#include "driver/main_menu.h"
#include "instructions/dispatch.h"
#include "lexer/line_analysis.h"
#include "model/global_objects.h"
#include "structure/structure.h"

namespace {

// ---- Program counts -------------------------------------------------------

int WidePrgKazu()
{
    return static_cast<int>(pBasicData->vecPrgW.size());
}

int NarrowPrgKazu()
{
    return static_cast<int>(pBasicData->vecPrgA.size());
}

// The char-table pipeline has six program slots; its split never records more.
int CharTablePrgKazu()
{
    return std::clamp(static_cast<int>(pBasicData->PrgKazuInFile), 0, TBasicData::kMaxPrgN);
}

// ---- Clears shared by several loops ----------------------------------------

void EnterWide(TGame&, bool with_messages)
{
    if (with_messages) {
        pMsgList->ClearMsgList();
    }
    pBasicData->ClearSrcDataW();
    pSessionData->ClearSrcChH();
    pCorrectScode->InitRegNameCS();
}

void EnterNarrow(TGame&)
{
    pMsgList->ClearMsgList();
    pBasicData->ClearSrcDataA();
    pSessionData->ClearSrcChH();
    pCorrectScode->InitRegNameCS();
}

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

void CleanUpNarrow()
{
    pCorrectScode->InitRegNameCS();
    pBasicData->ClearSrcDataAAll();
}

void LeaveNarrow()
{
    CleanUpNarrow();
    pSessionData->ClearSrcChH();
}

int RunWide(TGame&)
{
    return pComet2->Run3NW();
}

int RunNarrow(TGame&)
{
    return pComet2->Run3NA();
}

// ---- Check drivers --------------------------------------------------------

// ---- Steps of the wide pipelines ------------------------------------------
// The names of line analysis and program structure are overloaded (with and
// without their objects), so the tables reach them through these adapters.

int Label35GOfPrgW(TGame&, int i)
{
    const PrgDataW& prg = pBasicData->vecPrgW[static_cast<std::size_t>(i)];
    return Label35GNWCS(prg.StartLine, prg.EndLine);
}

int DetDefLineW(TGame&, int i) { return DetDefLineNWCS(i); }
int SearchApostW(TGame&, int i) { return SearchApostInPrgNW(i); }

int CopyOprndComToWorkAndEdit30cW(TGame&, int i)
{
    CopyOprndComStrToWorkNW(i);
    return edit30cNWCS(i);
}

// The literal check that follows the split is still to come: until then the
// split's step tests nothing but the error total.
int SplitComAtSemicolonW(TGame&, int i)
{
    SplitComAtSemicolonNW(i);
    return 0;
}

int ExtractAllOprndsWP(TGame&, int i) { return ExtractAllOprndsNWPCS(i, nullptr); }
int ExtractAllOprndsW(TGame&, int i) { return ExtractAllOprndsNWCS(i, nullptr); }

CheckDriver MakeCheckDriverWP()
{
    CheckDriver d;
    d.name = "CkPrgLinesWP";
    d.program_count = WidePrgKazu;
    // Every stop has a code of its own. Still to join, in their places:
    // blanks after signs (-6) after the operand-field comments, the literal
    // checks (-71, -72) in the comment split and the literal character
    // constants (-81, -82) after it, then after the instruction checks the
    // DS and DC words (-20) and the address pass (-150).
    d.steps = {
        DriverStep{"Label35GNWCS", Label35GOfPrgW, kStopErrors, false, {}, -1},
        DriverStep{"SplitLabelOpOprndNWP, CkOpStrNWCS",
                   [](TGame&, int i) {
                       SplitLabelOpOprndNWP(i);
                       return CkOpStrNWCS(i);
                   },
                   kStopNegative, false, -2, {}},
        DriverStep{"DetDefLineNWCS", DetDefLineW, kStopNegative | kStopErrors, false, -31, -32},
        DriverStep{"SearchApostInPrgNW", SearchApostW, kStopErrors, false, {}, -4},
        DriverStep{"CopyOprndComStrToWorkNW, edit30cNWCS", CopyOprndComToWorkAndEdit30cW,
                   kStopNegative | kStopErrors, false, -51, -52},
        DriverStep{"SplitComAtSemicolonNW", SplitComAtSemicolonW, kStopNegative | kStopErrors, false, -71, -72},
        DriverStep{"operand field, copies and commas",
                   [](TGame&, int i) {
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
    };
    return d;
}

CheckDriver MakeCheckDriverNW()
{
    CheckDriver d;
    d.name = "CkPrgLinesNW";
    d.program_count = WidePrgKazu;
    // Stops return the kept result. The same steps as "WP" join later; the
    // operand slots are made with the copy, so there is no separate slot step.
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
        DriverStep{"SplitComAtSemicolonNW", SplitComAtSemicolonW, kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"operand field, copies and slots",
                   [](TGame&, int i) {
                       TrimZenOprndComNWCS();
                       TrimOprndComStrNW(i);
                       CopyOprndComStrToChWH2BD(i);
                       return ExtractOprndsInPrgNW(i);
                   },
                   kStopErrors, false, {}, {}},
        DriverStep{"ExtractAllOprndsNWCS", ExtractAllOprndsW, kStopErrors, false, {}, {}},
        DriverStep{"OpCkNWCS", [](TGame&, int i) { return OpCkNWCS(i); }, kStopErrors, false, {}, {}},
    };
    return d;
}

// The narrow drivers get their steps with the narrow front half; the
// instruction checks (OpCkAP10CS, OpCkNA10CS) then join after the operand
// extraction, as in the wide drivers.
CheckDriver MakeCheckDriverAP()
{
    CheckDriver d;
    d.name = "CkPrgLinesAP";
    d.program_count = NarrowPrgKazu;
    return d;
}

CheckDriver MakeCheckDriverNA()
{
    CheckDriver d;
    d.name = "CkPrgLinesNA";
    d.program_count = NarrowPrgKazu;
    return d;
}

// Program i becomes the current program of the checker and of the basic
// data's "NH" tables.
int MakeCurrentPrgN(TGame&, int i)
{
    TCorrectScode& cs = *pCorrectScode;
    TBasicData& b = *pBasicData;
    cs.StartRowCS = cs.start_line[i];
    cs.RetLineCS = cs.end_line[i];
    cs.EndRowCS = cs.end_line[i];
    b.StartLineN[i] = cs.StartRowCS;
    b.DefLineN[i] = cs.RetLineCS;
    b.EndLineN[i] = cs.EndRowCS;
    b.PrgNrN = i;
    cs.PrgNrCS = i;
    cs.ClearPrgCS();
    return 0;
}

int SumOnly(TGame&, int)
{
    return 0;
}

// The check-stage memory image of the program gives its word count.
int KeepPrgWordKazuN(TGame&, int)
{
    TBasicData& b = *pBasicData;
    if (b.PrgNrN >= 0 && b.PrgNrN < TBasicData::kPrgSlotsN) {
        b.PrgWordKazuN[b.PrgNrN] = pComet2->maxAdr;
    }
    return 0;
}

CheckDriver MakeCheckDriverN()
{
    CheckDriver d;
    d.name = "CkPrgLinesN";
    // The DC/DS row limit counts the rows of all programs together.
    d.prologue = [](TGame&) {
        pCorrectScode->DcRowKazuCS = 0;
        pCorrectScode->DsRowKazuCS = 0;
    };
    d.program_count = CharTablePrgKazu;
    // A stop returns the last kept result: the result of the step that
    // stopped, or 0 after a stop on errors.
    d.steps = {
        DriverStep{"make program i current", MakeCurrentPrgN, kStopNever, false, {}, {}},
        // START/END labels (kept, stop on non-zero); label syntax and the
        // opcode analysis (kept, stop on non-zero) join here.
        DriverStep{"sum", SumOnly, kStopErrors, false, {}, {}},
        // The operand and instruction steps (one sum), the DC/DS steps, the
        // address pass (kept, stop above 0) and the memory check (kept, stop
        // above 0) join here, and the check-stage memory image before the
        // word count below.
        DriverStep{"PrgWordKazuN := maxAdr", KeepPrgWordKazuN, kStopNever, false, {}, {}},
    };
    return d;
}

// ---- Narrow links ----------------------------------------------------------

NarrowLink MakeNarrowLinkAP()
{
    return NarrowLink{};
}

NarrowLink MakeNarrowLinkNA()
{
    return NarrowLink{};
}

// The chain of the wide pipelines: normalising, START and END, the program
// split, the START/END labels with the comment cut, text between programs,
// program names, the check driver, then unreferenced labels and programs
// never called. The modes differ in their driver and in whether the
// normalising pass also stops on a positive result.
std::vector<ChainStep> WideChain(const char* driver_name, FileStep driver, unsigned edit_stop)
{
    return {
        WholeFileStep("TabToSpaceBeforeApostNW", [](TGame&) { return TabToSpaceBeforeApostNW(); }, kStopNever),
        WholeFileStep("CopySrcStrToWorkNW", [](TGame&) { return CopySrcStrToWorkNW(); }, kStopNever),
        WholeFileStep("editNWB", [](TGame&) { return editNWB(); }, edit_stop),
        WholeFileStep("TabToSpaceBeforeApostNW", [](TGame&) { return TabToSpaceBeforeApostNW(); }, kStopNever),
        WholeFileStep("StartEnd10NWB", [](TGame&) { return StartEnd10NWB(); }, kStopNegative | kStopErrors),
        WholeFileStep("StartEnd20NW", [](TGame&) { return StartEnd20NW(); }, kStopNegative | kStopErrors),
        PerProgramStep("StartEndNWCS, CutComOutsideApostW",
                       [](TGame&, int i) {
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
                          CkLabelInUseNWBD();
                          return CkPrgNameInUseNWBD();
                      },
                      kStopErrors),
    };
}

// ---- Mode loops ------------------------------------------------------------

ModeLoop MakeModeLoopWP()
{
    ModeLoop m;
    m.name = "FightWP";
    m.enter = [](TGame& g) { EnterWide(g, true); };
    m.reprint_messages = true;
    m.time_lines = TimeLines::kWide;
    m.clear_records = [] { pBasicData->ClearSrcDataW(); };
    m.empty_messages_after_clear = false;
    m.menu = [](TGame&) { return MenuReadW(); };
    m.program_count = WidePrgKazu;
    m.chain = WideChain("CkPrgLinesWP", CkPrgLinesWP, kStopNegative | kStopErrors);
    m.link_stop = LinkStop::kBeforeTimeLine;
    m.go_on_prompt = true;
    m.run = RunWide;
    m.clean_up = CleanUpWide;
    m.leave = LeaveWide;
    return m;
}

ModeLoop MakeModeLoopNwW()
{
    ModeLoop m = MakeModeLoopWP();
    m.name = "FightNwW";
    m.enter = [](TGame& g) { EnterWide(g, false); };
    m.reprint_messages = false;
    m.chain = WideChain("CkPrgLinesNW", CkPrgLinesNW, kStopNegative | kStopErrors);
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.go_on_prompt = false;
    return m;
}

ModeLoop MakeModeLoopNaW()
{
    ModeLoop m = MakeModeLoopNwW();
    m.name = "FightNaW";
    m.enter = [](TGame& g) { EnterWide(g, true); };
    m.reprint_messages = true;
    m.empty_messages_after_clear = true;
    m.menu = [](TGame&) { return MenuReadAW(); };
    // Its normalising step also stops on a positive result.
    m.chain = WideChain("CkPrgLinesNW", CkPrgLinesNW, kStopNonZero | kStopErrors);
    return m;
}

ModeLoop MakeNarrowModeLoop(const char* name, const char* driver_name, FileStep driver, const NarrowLink& link)
{
    ModeLoop m;
    m.name = name;
    m.enter = EnterNarrow;
    m.reprint_messages = true;
    m.time_lines = TimeLines::kWide;
    m.clear_records = [] { pBasicData->ClearSrcDataA(); };
    m.empty_messages_after_clear = true;
    m.menu = [](TGame&) { return MenuReadA(); };
    m.program_count = NarrowPrgKazu;
    m.chain = {
        // Normalising, START/END, the program split, the START/END labels and
        // comment cut, text between programs and program names come first.
        WholeFileStep(driver_name, std::move(driver), kStopNegative | kStopErrors),
        // Unreferenced labels and uncalled programs follow.
    };
    m.link = [&link](TGame& g) { return RunNarrowLink(g, link, NarrowPrgKazu()); };
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.go_on_prompt = false;
    m.run = RunNarrow;
    m.clean_up = CleanUpNarrow;
    m.leave = LeaveNarrow;
    return m;
}

ModeLoop MakeModeLoopNH()
{
    ModeLoop m;
    m.name = "FightNH";
    m.enter = [](TGame&) {
        pBasicData->ClearBasicDataNH();
        pSessionData->ClearSrcChH();
        pCorrectScode->ClearCorrectScode();
    };
    m.reprint_messages = false;
    m.summary_before_time_line = true;
    m.time_lines = TimeLines::kNarrow;
    m.clear_records = [] { pBasicData->ClearBasicDataNH(); };
    m.empty_messages_after_clear = false;
    m.menu = [](TGame&) { return MainMenuNH(); };
    m.program_count = CharTablePrgKazu;
    m.chain = {
        // Normalising comes first.
        WholeFileStep("SumErrorKazu2", [](TGame& g) {
                          g.SumErrorKazu2();
                          return 0;
                      }, kStopErrors),
        // START/END and the program split come here.
        WholeFileStep("SetPrgKazuInFile",
                      [](TGame&) {
                          pCorrectScode->SetPrgKazuInFile();
                          return 0;
                      },
                      kStopNever),
        // START/END labels, text between programs and program names follow.
        WholeFileStep("CkPrgLinesN", CkPrgLinesN, kStopNonZero | kStopErrors),
        // Start addresses, unreferenced labels and uncalled programs follow.
    };
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.after_link = [](TGame&) {
        pCorrectScode->SetLabelKazuInFile();
        pLabelSpace->FreeLabelSpace();
        pLabelSpace->InitLabelSpace();
        pLabelSpace->CopyLabel();
    };
    m.go_on_prompt = true;
    m.run = [](TGame&) { return pComet2->Run3(); };
    m.clean_up = [] {
        pLabelSpace->FreeLabelSpace();
        pCorrectScode->ClearCorrectScode();
        pBasicData->ClearBasicDataNH();
    };
    m.leave = [] {
        pCorrectScode->ClearCorrectScode();
        pSessionData->ClearSrcChH();
        pBasicData->ClearBasicDataNH();
    };
    return m;
}

}  // namespace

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
const CheckDriver& CheckDriverAP()
{
    static const CheckDriver d = MakeCheckDriverAP();
    return d;
}
const CheckDriver& CheckDriverNA()
{
    static const CheckDriver d = MakeCheckDriverNA();
    return d;
}
const CheckDriver& CheckDriverN()
{
    static const CheckDriver d = MakeCheckDriverN();
    return d;
}

const NarrowLink& NarrowLinkAP()
{
    static const NarrowLink l = MakeNarrowLinkAP();
    return l;
}
const NarrowLink& NarrowLinkNA()
{
    static const NarrowLink l = MakeNarrowLinkNA();
    return l;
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
const ModeLoop& ModeLoopNaW()
{
    static const ModeLoop m = MakeModeLoopNaW();
    return m;
}
const ModeLoop& ModeLoopAP()
{
    static const ModeLoop m = MakeNarrowModeLoop("FightAP", "CkPrgLinesAP", CkPrgLinesAP, NarrowLinkAP());
    return m;
}
const ModeLoop& ModeLoopNA()
{
    static const ModeLoop m = MakeNarrowModeLoop("FightNA", "CkPrgLinesNA", CkPrgLinesNA, NarrowLinkNA());
    return m;
}
const ModeLoop& ModeLoopNH()
{
    static const ModeLoop m = MakeModeLoopNH();
    return m;
}

int FightWP(TGame& game) { return RunModeLoop(game, ModeLoopWP()); }
int FightNwW(TGame& game) { return RunModeLoop(game, ModeLoopNwW()); }
int FightNaW(TGame& game) { return RunModeLoop(game, ModeLoopNaW()); }
int FightAP(TGame& game) { return RunModeLoop(game, ModeLoopAP()); }
int FightNA(TGame& game) { return RunModeLoop(game, ModeLoopNA()); }
int FightNH(TGame& game) { return RunModeLoop(game, ModeLoopNH()); }

int CkPrgLinesWP(TGame& game) { return RunCheckDriver(game, CheckDriverWP()); }
int CkPrgLinesNW(TGame& game) { return RunCheckDriver(game, CheckDriverNW()); }
int CkPrgLinesAP(TGame& game) { return RunCheckDriver(game, CheckDriverAP()); }
int CkPrgLinesNA(TGame& game) { return RunCheckDriver(game, CheckDriverNA()); }
int CkPrgLinesN(TGame& game) { return RunCheckDriver(game, CheckDriverN()); }
