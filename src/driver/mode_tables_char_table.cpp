// The char-table pipeline's mode "NH": its lines live in the row and cell
// tables of TBasicData and TCorrectScode, in at most six program slots.
//
// The checker holds the analysis of one program at a time, so the link runs
// each program's analysis once more before it lays the program; the steps of
// that second run are listed here beside the check driver's.
#include "driver/mode_tables.h"

#include <algorithm>

#include "constants/address_pass/char_table_address_pass.h"
#include "constants/char_table_literals.h"
#include "constants/literal_syntax.h"
#include "constants/sign_blanks.h"
#include "directives/char_table_dc_ds.h"
#include "driver/game.h"
#include "driver/main_menu.h"
#include "driver/source_reading.h"
#include "instructions/char_table_dispatch.h"
#include "lexer/line_analysis.h"
#include "machine/char_table_limits.h"
#include "machine/comet2.h"
#include "machine/loader/char_table_image.h"
#include "machine/loader/char_table_link.h"
#include "machine/loader/dump_writer.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/session_data.h"
#include "structure/structure.h"

namespace {

// The char-table pipeline has six program slots; its split never records more.
int CharTablePrgKazu()
{
    return std::clamp(static_cast<int>(pBasicData->PrgKazuInFile), 0, TBasicData::kMaxPrgN);
}

// Program i becomes the current program.
int MakeCurrentPrgN(TGame&, int i)
{
    loader::MakeCurrentN(line_access::Globals(), i);
    return 0;
}

int SumOnly(TGame&, int)
{
    return 0;
}

// The label syntax of program i's rows.
int LabelsOfPrgN(std::int32_t i)
{
    const auto p = static_cast<std::size_t>(i);
    return Label35GN(pBasicData->StartLineN[p], pBasicData->EndLineN[p]);
}

// The labels of the program, then its opcode cells and its first DC/DS row.
int LabelsAndOpcodesN(TGame&, int i)
{
    LabelsOfPrgN(i);
    return AnalystOP(i);
}

// Literals, comments and operands of the code rows, then the instruction
// checks; one sum follows.
int CheckCodeRowsN(TGame&, int i)
{
    editLiteN(i);
    CutComN(i);
    CkLiteralN(i);
    editOprndN(i);
    TakeOutOprndStrN(i);
    ExtractOprndsInPrgN(i);
    OpCk(i);
    return 0;
}

// The check-stage memory image of the program gives its word count.
int InitialImageN(TGame& game, int)
{
    TBasicData& b = *pBasicData;
    loader::InitialSetMemory(line_access::Globals(), *pComet2, loader::ImageGame{game, game.LangIndex});
    if (b.PrgNrN >= 0 && b.PrgNrN < TBasicData::kPrgSlotsN) {
        b.PrgWordKazuN[static_cast<std::size_t>(b.PrgNrN)] = pComet2->maxAdr;
    }
    return 0;
}

// What the link runs on each program again before laying it, in this order:
// the order of the check driver. The opcode analysis comes before the edits
// of the code rows because it finds the program's first DC/DS row; until
// then that row is the END row, and the edits, which know nothing of
// character constants, would reach into the DC rows and change their
// constants ('A= B' would lose its blank and a word).
const loader::CharTableLinkSteps& LinkStepsN()
{
    static const loader::CharTableLinkSteps steps{
        {
            StartEndCS,
            LabelsOfPrgN,
            AnalystOP,
            editLiteN,
            CutComN,
            editOprndN,
            TakeOutOprndStrN,
            ExtractOprndsInPrgN,
            OpCk,
            dcds10N,
            dcds30N,
            dcdsWordKazu40,
            dcds_memory_in,
        },
        AdrCk3,
    };
    return steps;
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
        DriverStep{"StartEndCS", [](TGame&, int i) { return StartEndCS(i); }, kStopNonZero, true, {}, {}},
        DriverStep{"Label35GN, AnalystOP", LabelsAndOpcodesN, kStopNonZero, true, {}, {}},
        DriverStep{"sum", SumOnly, kStopErrors, false, {}, 0},
        DriverStep{"code rows", CheckCodeRowsN, kStopErrors, false, {}, 0},
        DriverStep{"dcds10N", [](TGame&, int i) { return dcds10N(i); }, kStopNonZero, true, {}, {}},
        DriverStep{"dcds30N", [](TGame&, int i) { return dcds30N(i); }, kStopNonZero, true, {}, {}},
        DriverStep{"dcdsWordKazu40", [](TGame&, int i) { return dcdsWordKazu40(i); }, kStopErrors, false, {}, 0},
        DriverStep{"dcds_memory_in", [](TGame&, int i) { return dcds_memory_in(i); }, kStopErrors, false, {}, 0},
        DriverStep{"AdrCk3", [](TGame&, int i) { return AdrCk3(i); }, kStopPositive, true, {}, {}},
        DriverStep{"CkMaxMemory", [](TGame&, int i) { return CkMaxMemory(i); }, kStopPositive, true, {}, {}},
        DriverStep{"InitialSetMemory", InitialImageN, kStopNever, false, {}, {}},
    };
    return d;
}

// The start addresses of the programs (F), then the unreferenced labels and
// programs, which are noted even when F has found the memory too small; F
// decides with the error sum.
int StartAddressesAndUsesN(TGame&)
{
    const int f = SetAbAdrAtStartN();
    CkLabelInUse();
    CkPrgNameInUseBD();
    return f;
}

// Program i's START and END rows become the checker's.
int ProgramRowsN(TGame&, int i)
{
    const auto p = static_cast<std::size_t>(i);
    pCorrectScode->start_line[p] = pBasicData->StartLineN[p];
    pCorrectScode->SetEndLineCS(i, pBasicData->EndLineN[p]);
    return StartEndCS(i);
}

int Link2(TGame& game)
{
    return loader::Link2(line_access::Globals(), *pComet2, LinkGameOf(game), game.LangIndex, LinkStepsN());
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
    m.menu = [](TGame&, std::string& file) { return MainMenuNH(file); };
    m.read = ReadSourceChH;
    m.program_count = CharTablePrgKazu;
    m.chain = {
        WholeFileStep("editN", [](TGame&) { return editN(); }, kStopPositive),
        WholeFileStep("SumErrorKazu2",
                      [](TGame& g) {
                          g.SumErrorKazu2();
                          return 0;
                      },
                      kStopErrors),
        WholeFileStep("StartEnd10N", [](TGame&) { return StartEnd10N(); }, kStopNegative),
        WholeFileStep("StartEnd20N", [](TGame&) { return StartEnd20N(); }, kStopNonZero),
        WholeFileStep("SetPrgKazuInFile",
                      [](TGame&) {
                          pCorrectScode->SetPrgKazuInFile();
                          return 0;
                      },
                      kStopNever),
        PerProgramStep("start_line, SetEndLineCS, StartEndCS", ProgramRowsN, kStopErrors),
        WholeFileStep("IsThereAnySrcOutsideSartEndInMultPrgsCS",
                      [](TGame&) { return IsThereAnySrcOutsideSartEndInMultPrgsCS(); }, kStopErrors),
        PerProgramStep("CkPrgNameN", [](TGame&, int i) { return CkPrgNameN(i); }, kStopErrors),
        WholeFileStep("CkPrgNameDoubleBD", [](TGame&) { return CkPrgNameDoubleBD(); }, kStopNonZero),
        WholeFileStep("CkPrgLinesN", CkPrgLinesN, kStopNonZero | kStopErrors),
        WholeFileStep("SetAbAdrAtStartN, CkLabelInUse, CkPrgNameInUseBD", StartAddressesAndUsesN,
                      kStopNonZero | kStopErrors),
    };
    m.link = Link2;
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.after_link = [](TGame&) {
        pCorrectScode->SetLabelKazuInFile();
        pLabelSpace->FreeLabelSpace();
        pLabelSpace->InitLabelSpace();
        pLabelSpace->CopyLabel();
    };
    m.go_on_prompt = true;
    m.dump = DspRegMry68NH;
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

const CheckDriver& CheckDriverN()
{
    static const CheckDriver d = MakeCheckDriverN();
    return d;
}
const ModeLoop& ModeLoopNH()
{
    static const ModeLoop m = MakeModeLoopNH();
    return m;
}
