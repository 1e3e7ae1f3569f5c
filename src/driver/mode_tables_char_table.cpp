// The char-table pipeline's mode "NH": its lines live in the row and cell
// tables of TBasicData and TCorrectScode, in at most six program slots.
#include "driver/mode_tables.h"

#include <algorithm>

#include "driver/game.h"
#include "driver/main_menu.h"
#include "driver/source_reading.h"
#include "machine/comet2.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/session_data.h"

namespace {

// The char-table pipeline has six program slots; its split never records more.
int CharTablePrgKazu()
{
    return std::clamp(static_cast<int>(pBasicData->PrgKazuInFile), 0, TBasicData::kMaxPrgN);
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
