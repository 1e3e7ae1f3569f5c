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
#include "directives/dc_memory_words.h"
#include "directives/ds_directive.h"
#include "machine/comet2.h"
#include "machine/loader/dump_writer.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/msg_list.h"
#include "model/session_data.h"

namespace {

int NarrowPrgKazu()
{
    return static_cast<int>(pBasicData->vecPrgA.size());
}

void EnterNarrow(TGame&)
{
    pMsgList->ClearMsgList();
    pBasicData->ClearSrcDataA();
    pSessionData->ClearSrcChH();
    pCorrectScode->InitRegNameCS();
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

int RunNarrow(TGame&)
{
    return pComet2->Run3NA();
}

// The steps of the narrow front half join around the literal checks: the
// label and opcode steps and the operand-field comments before the blanks
// after signs, the comment split before the literal syntax, the operand field
// and slots and the instruction checks (OpCkAP10CS, OpCkNA10CS) before the DS
// and DC words. "AP" leaves its DC words to the link.
int SignBlanksA(TGame&, int i) { return edit50NACS(i); }
int StrConstLiteralA(TGame&, int i) { return CkStrConstLiteralNA10CS(i); }

CheckDriver MakeCheckDriverAP()
{
    CheckDriver d;
    d.name = "CkPrgLinesAP";
    d.program_count = NarrowPrgKazu;
    d.steps = {
        DriverStep{"edit50NACS", SignBlanksA, kStopErrors, false, {}, {}},
        DriverStep{"CkLiteral15AP", [](TGame&, int i) { return CkLiteral15AP(i); }, kStopNegative | kStopErrors, true,
                   {}, {}},
        DriverStep{"CkStrConstLiteralNA10CS", StrConstLiteralA, kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"SetMryInAtDS_APCS", [](TGame&, int i) { return SetMryInAtDS_APCS(i); }, kStopErrors, false, {},
                   {}},
        DriverStep{"AdrCk53APCS", [](TGame&, int i) { return AdrCk53APCS(i); }, kStopErrors, false, {}, {}},
    };
    return d;
}

CheckDriver MakeCheckDriverNA()
{
    CheckDriver d;
    d.name = "CkPrgLinesNA";
    d.program_count = NarrowPrgKazu;
    d.steps = {
        DriverStep{"edit50NACS", SignBlanksA, kStopErrors, false, {}, {}},
        DriverStep{"CkLiteralNA", [](TGame&, int i) { return CkLiteralNA(i); }, kStopNegative | kStopErrors, false, {},
                   {}},
        DriverStep{"CkStrConstLiteralNA10CS", StrConstLiteralA, kStopNegative | kStopErrors, false, {}, {}},
        DriverStep{"SetMryInAtDS_NACS, SetMryInAtDC_NACS",
                   [](TGame&, int i) {
                       SetMryInAtDS_NACS(i);
                       return SetMryInAtDC_NACS(i);
                   },
                   kStopErrors, false, {}, {}},
        DriverStep{"AdrCk53NACS", [](TGame&, int i) { return AdrCk53NACS(i); }, kStopErrors, false, {}, {}},
    };
    return d;
}

ModeLoop MakeNarrowModeLoop(const char* name, const char* driver_name, FileStep driver, FileStep link)
{
    ModeLoop m;
    m.name = name;
    m.enter = EnterNarrow;
    m.reprint_messages = true;
    m.time_lines = TimeLines::kWide;
    m.clear_records = [] { pBasicData->ClearSrcDataA(); };
    m.empty_messages_after_clear = true;
    m.menu = [](TGame&, std::string& file) { return MainMenu(file); };
    m.read = ReadSourceA;
    m.program_count = NarrowPrgKazu;
    m.chain = {
        // Normalising, START/END, the program split, the START/END labels and
        // comment cut, text between programs and program names come first.
        WholeFileStep(driver_name, std::move(driver), kStopNegative | kStopErrors),
        // Unreferenced labels and uncalled programs follow.
    };
    m.link = std::move(link);
    m.link_stop = LinkStop::kAfterTimeLineAndCleanUp;
    m.go_on_prompt = false;
    m.dump = [](TGame&, const std::string& file_name) { DspRegMry68NA(file_name); };
    m.run = RunNarrow;
    m.clean_up = CleanUpNarrow;
    m.leave = LeaveNarrow;
    return m;
}

}  // namespace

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
