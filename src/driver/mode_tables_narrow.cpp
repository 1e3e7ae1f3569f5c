// The narrow pipelines' modes: "AP" (narrow buffers) and "NA" (narrow
// inline). Their loops perform the link themselves: the loader's narrow link
// (machine/loader/link.h).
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

#include <vector>

namespace {

// The number of programs the narrow split recorded in vecPrgA. Every per-program index used below
// must stay under this count.
int NarrowPrgKazu()
{
    return static_cast<int>(pBasicData->vecPrgA.size());
}

// Used on entering a narrow loop. It empties the messages, the narrow source records and the raw
// rows, and resets the checker's register names.
void EnterNarrow(TGame&)
{
    pMsgList->ClearMsgList();
    pBasicData->ClearSrcDataA();
    pSessionData->ClearSrcChH();
    pCorrectScode->InitRegNameCS();
}

// Runs as the loop's clean_up. Unlike EnterNarrow, it keeps the message list and the raw rows, and
// it uses the All variant of the narrow clear.
void CleanUpNarrow()
{
    pCorrectScode->InitRegNameCS();
    pBasicData->ClearSrcDataAAll();
}

// Leaving does the same as a clean-up and also drops the raw rows, so nothing read in this mode
// survives into the next one.
void LeaveNarrow()
{
    CleanUpNarrow();
    pSessionData->ClearSrcChH();
}

int RunNarrow(TGame&)
{
    return pComet2->Run3NA();
}

// ---- Steps of the narrow pipelines ----------------------------------------

int Label35GOfPrgA(TGame&, int i)
{
    // vecPrgA is indexed without a bounds check, so i must be below NarrowPrgKazu(). The label
    // check covers only the rows from that program's START to its END.
    const PrgDataA& prg = pBasicData->vecPrgA[static_cast<std::size_t>(i)];
    return Label35GNACS(prg.StartLine, prg.EndLine);
}

int SplitAndCkOpStrA(TGame&, int i)
{
    // The split runs first and its own result is discarded. Only CkOpStrNACS decides this step's
    // stop.
    SplitLabelOpOprndNA(i);
    return CkOpStrNACS(i);
}

int CopyOprndComToWorkAndEdit30cA(TGame&, int i)
{
    // The copy into the work strings must come before edit30cNACS, which returns the step's
    // result.
    CopyOprndComStrToWorkNA(i);
    return edit30cNACS(i);
}

int SignBlanksA(TGame&, int i) { return edit50NACS(i); }
int StrConstLiteralA(TGame&, int i) { return CkStrConstLiteralNA10CS(i); }

// Both drivers run the same sequence and keep one result; only the steps
// marked kept store theirs, and every stop returns it. The steps up to the
// literal character constants are the same in both but for the literal
// check of the comment split: "AP" runs CkLiteral15AP and keeps its result,
// "NA" runs CkLiteralNA and keeps none after DetDefLineNACS.
std::vector<DriverStep> NarrowDriverHead(bool ap)
{
    // Eight shared steps. In each entry, the two trailing empty fields mean no stop code of its
    // own, so a stop returns the kept result. In AP the split, DetDefLineNACS and CkLiteral15AP
    // keep theirs; in NA only the first two do.
    return {
        DriverStep{"Label35GNACS", Label35GOfPrgA, kStopErrors, false, {}, {}},
        DriverStep{"SplitLabelOpOprndNA, CkOpStrNACS", SplitAndCkOpStrA, kStopNegative, true, {}, {}},
        DriverStep{"DetDefLineNACS", [](TGame&, int i) { return DetDefLineNACS(i); }, kStopNegative | kStopErrors,
                   true, {}, {}},
        DriverStep{"SearchApostInPrgNA", [](TGame&, int i) { return SearchApostInPrgNA(i); }, kStopErrors, false, {},
                   {}},
        DriverStep{"CopyOprndComStrToWorkNA, edit30cNACS", CopyOprndComToWorkAndEdit30cA, kStopNegative | kStopErrors,
                   false, {}, {}},
        DriverStep{"edit50NACS", SignBlanksA, kStopErrors, false, {}, {}},
        ap ? DriverStep{"SplitComAtSemicolonNA, CkLiteral15AP",
                        [](TGame&, int i) {
                            // The semicolon split's result is dropped; only the literal check that
                            // follows can stop the driver.
                            SplitComAtSemicolonNA(i);
                            return CkLiteral15AP(i);
                        },
                        kStopNegative | kStopErrors, true, {}, {}}
           : DriverStep{"SplitComAtSemicolonNA, CkLiteralNA",
                        [](TGame&, int i) {
                            SplitComAtSemicolonNA(i);
                            return CkLiteralNA(i);
                        },
                        kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"CkStrConstLiteralNA10CS", StrConstLiteralA, kStopNegative | kStopErrors, false, {}, {}},
    };
}

// "AP" copies the operand field into its buffers, makes the slots from
// them and checks the commas between them.
CheckDriver MakeCheckDriverAP()
{
    // The AP driver is the eight head steps plus six of its own, fourteen in all, run in this
    // order for each program.
    CheckDriver d;
    d.name = "CkPrgLinesAP";
    d.program_count = NarrowPrgKazu;
    d.steps = NarrowDriverHead(true);
    d.steps.push_back(DriverStep{"operand field, copies and commas",
                                 [](TGame&, int i) {
                                     // TrimZenOprndComNACS takes no program index, so it runs
                                     // again on every program's pass. Only the comma check's
                                     // result reaches the stop test.
                                     TrimZenOprndComNACS();
                                     TrimOprndComStrNA(i);
                                     CopyOprndComStrToChH_AP3BD(i);
                                     NewOprndsOfPrgA(i);
                                     return CkNextOprndAriWithCommaAP_CS(i);
                                 },
                                 kStopErrors, false, {}, {}});
    d.steps.push_back(DriverStep{"operand20m15AP_CS", [](TGame&, int i) { return operand20m15AP_CS(i); },
                                 kStopErrors, false, {}, {}});
    // AP passes OprndAtDCtoChH_APCS as the callback, while NA passes nullptr to its extractor.
    d.steps.push_back(DriverStep{"ExtractAllOprndsAP_CS",
                                 [](TGame&, int i) { return ExtractAllOprndsAP_CS(i, OprndAtDCtoChH_APCS); },
                                 kStopErrors, false, {}, {}});
    d.steps.push_back(
        DriverStep{"OpCkAP10CS", [](TGame&, int i) { return OpCkAP10CS(i); }, kStopErrors, false, {}, {}});
    d.steps.push_back(DriverStep{"SetMryInAtDS_APCS", [](TGame&, int i) { return SetMryInAtDS_APCS(i); },
                                 kStopErrors, false, {}, {}});
    d.steps.push_back(
        DriverStep{"AdrCk53APCS", [](TGame&, int i) { return AdrCk53APCS(i); }, kStopErrors, false, {}, {}});
    return d;
}

// "NA" makes the operand slots with its inline copy, so there is no
// separate slot step.
CheckDriver MakeCheckDriverNA()
{
    // The NA driver is the eight head steps plus five of its own, thirteen in all.
    CheckDriver d;
    d.name = "CkPrgLinesNA";
    d.program_count = NarrowPrgKazu;
    d.steps = NarrowDriverHead(false);
    d.steps.push_back(DriverStep{"operand field, copies and slots",
                                 [](TGame&, int i) {
                                     TrimZenOprndComNACS();
                                     TrimOprndComStrNA(i);
                                     CopyOprndComStrToChH2BD(i);
                                     // Here the slots come from ExtractOprndsInPrgNA, and its
                                     // result is the one tested for errors.
                                     return ExtractOprndsInPrgNA(i);
                                 },
                                 kStopErrors, false, {}, {}});
    d.steps.push_back(DriverStep{"ExtractAllOprndsNA10CS",
                                 [](TGame&, int i) { return ExtractAllOprndsNA10CS(i, nullptr); }, kStopErrors,
                                 false, {}, {}});
    d.steps.push_back(
        DriverStep{"OpCkNA10CS", [](TGame&, int i) { return OpCkNA10CS(i); }, kStopErrors, false, {}, {}});
    d.steps.push_back(DriverStep{"SetMryInAtDS_NACS, SetMryInAtDC_NACS",
                                 [](TGame&, int i) {
                                     // The DS pass's result is dropped; only SetMryInAtDC_NACS
                                     // decides the stop.
                                     SetMryInAtDS_NACS(i);
                                     return SetMryInAtDC_NACS(i);
                                 },
                                 kStopErrors, false, {}, {}});
    d.steps.push_back(
        DriverStep{"AdrCk53NACS", [](TGame&, int i) { return AdrCk53NACS(i); }, kStopErrors, false, {}, {}});
    return d;
}

// AP and NA share this builder and differ only in their names, their check driver and their link
// function. The driver and the link are moved into the loop.
ModeLoop MakeNarrowModeLoop(const char* name, const char* driver_name, FileStep driver, FileStep link)
{
    ModeLoop m;
    m.name = name;
    m.enter = EnterNarrow;
    // Narrow loops reprint messages and empty them after clearing the records, as NaW does.
    m.reprint_messages = true;
    m.time_lines = TimeLines::kWide;
    m.clear_records = [] { pBasicData->ClearSrcDataA(); };
    m.empty_messages_after_clear = true;
    m.menu = [](TGame&, std::string& file) { return MainMenu(file); };
    m.read = ReadSourceA;
    m.program_count = NarrowPrgKazu;
    // Normalising, START and END, the program split, the START/END labels
    // with the comment cut, text between programs, program names, the check
    // driver, then unreferenced labels and programs never called. The
    // presence pass, the split and the duplicate names stop on a negative
    // result only: the errors they count stop the chain at the next sum.
    m.chain = {
        WholeFileStep("TabToSpaceBeforeApostNA", [](TGame&) { return TabToSpaceBeforeApostNA(); }, kStopNever),
        WholeFileStep("CopySrcStrToWorkNA", [](TGame&) { return CopySrcStrToWorkNA(); }, kStopNever),
        WholeFileStep("editNA", [](TGame&) { return editNA(); }, kStopNegative | kStopErrors),
        WholeFileStep("TabToSpaceBeforeApostNA", [](TGame&) { return TabToSpaceBeforeApostNA(); }, kStopNever),
        WholeFileStep("StartEnd10NA", [](TGame&) { return StartEnd10NA(); }, kStopNegative),
        WholeFileStep("StartEnd20NA", [](TGame&) { return StartEnd20NA(); }, kStopNegative),
        PerProgramStep("StartEndNACS, CutComOutsideApostA",
                       [](TGame&, int i) {
                           // StartEndNACS's result is dropped; only the comment cut's result is
                           // tested for errors.
                           StartEndNACS(i);
                           return CutComOutsideApostA(i);
                       },
                       kStopErrors),
        WholeFileStep("IsAnySrcOutsideSartEndNACS", [](TGame&) { return IsAnySrcOutsideSartEndNACS(); }, kStopErrors),
        PerProgramStep("CkPrgNameNACS", [](TGame&, int i) { return CkPrgNameNACS(i); }, kStopErrors),
        WholeFileStep("CkPrgNameDoubleNABD", [](TGame&) { return CkPrgNameDoubleNABD(); }, kStopNegative),
        WholeFileStep(driver_name, std::move(driver), kStopNegative | kStopErrors),
        WholeFileStep("CkLabelInUseNABD, CkPrgNameInUseNABD",
                      [](TGame&) {
                          // The label use check's result is dropped; only the program-name use
                          // check is tested for errors.
                          CkLabelInUseNABD();
                          return CkPrgNameInUseNABD();
                      },
                      kStopErrors),
    };
    m.link = std::move(link);
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    // Unlike WP and NH, the narrow loops do not ask whether to go on before running.
    m.go_on_prompt = false;
    m.dump = DspRegMry68NA;
    m.run = RunNarrow;
    m.clean_up = CleanUpNarrow;
    m.leave = LeaveNarrow;
    return m;
}

}  // namespace

// Each description is built on the first call and the same object is returned afterwards.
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
const ModeLoop& ModeLoopAP()
{
    // The lambda builds the LinkGame from the game it gets on each call, not from one captured
    // when the loop was built.
    static const ModeLoop m = MakeNarrowModeLoop("FightAP", "CkPrgLinesAP", CkPrgLinesAP,
                                                  [](TGame& g) { return LinkNarrowAP(LinkGameOf(g)); });
    return m;
}
const ModeLoop& ModeLoopNA()
{
    static const ModeLoop m = MakeNarrowModeLoop("FightNA", "CkPrgLinesNA", CkPrgLinesNA,
                                                  [](TGame& g) { return LinkNarrowNA(LinkGameOf(g)); });
    return m;
}
