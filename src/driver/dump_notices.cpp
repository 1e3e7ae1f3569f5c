#include "driver/dump_notices.h"

#include "driver/game.h"
#include "machine/comet2.h"
#include "model/mode_index.h"
#include "platform/console_sink.h"

using platform::OutA;

namespace {

int assembled_notice_count = 0;
int resultant_notice_count = 0;

// The Japanese note is worth reading once per run; later saves show only
// the file name. Only a save that worked counts: a note after a dump that
// was not written would report a failure as a success. The line stays open
// while the dump is written, so that its report of a failure can start a
// line of its own in either language.
int DspMrySaved(const std::string& file_name, const DumpWrite& write, const char* what_j, int& count)
{
    OutA() << "---> " << file_name << " ";
    return write(file_name, [what_j, &count] {
        if (pComet2->LangIndex != 0) {
            OutA() << platform::endl;
            return;
        }
        if (count == 0) {
            OutA() << what_j << "メモリの全容が保存してあります。";
        }
        if (count < 2) {
            ++count;
        }
    });
}

}  // namespace

int DspAssembledMrySaved(const std::string& file_name, const DumpWrite& write)
{
    return DspMrySaved(file_name, write, "\nアセンブルされた", assembled_notice_count);
}

int DspResultantMrySaved(const std::string& file_name, const DumpWrite& write)
{
    return DspMrySaved(file_name, write, "\n実行後の", resultant_notice_count);
}

int DspAssembled(TGame& game)
{
    game.SetLang(pModeIndex->LangIndex);
    OutA() << (pModeIndex->LangIndex == 0 ? "アセンブル成功 " : "Successfully Assembled! ");
    OutA().Flush();
    return 0;
}

void ResetDumpNoticeCountsForTests()
{
    assembled_notice_count = 0;
    resultant_notice_count = 0;
}
