// The narrow pipelines' modes: "AP" (narrow buffers) and "NA" (narrow
// inline). Their loops link the programs themselves (driver/narrow_link.h).
#include "driver/mode_tables.h"

#include "driver/game.h"
#include "driver/main_menu.h"
#include "driver/source_reading.h"
#include "machine/comet2.h"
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

NarrowLink MakeNarrowLinkAP()
{
    return NarrowLink{};
}

NarrowLink MakeNarrowLinkNA()
{
    return NarrowLink{};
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
    m.menu = [](TGame&, std::string& file) { return MainMenu(file); };
    m.read = ReadSourceA;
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
