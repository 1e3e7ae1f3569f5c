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
// the file name.
int DspMrySaved(const std::string& file_name, const char* what_j, int& count)
{
    OutA() << "---> " << file_name << " ";
    if (pComet2->LangIndex != 0) {
        OutA() << platform::endl;
        return 0;
    }
    if (count == 0) {
        OutA() << what_j << "メモリの全容が保存してあります。";
    }
    if (count < 2) {
        ++count;
    }
    return 0;
}

}  // namespace

int DspAssembledMrySaved(const std::string& file_name)
{
    return DspMrySaved(file_name, "\nアセンブルされた", assembled_notice_count);
}

int DspResultantMrySaved(const std::string& file_name)
{
    return DspMrySaved(file_name, "\n実行後の", resultant_notice_count);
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
