/*
 * Starts the driver by reading the settings and handing one language to every model object. It
 * clamps TGame's own language and sums the message counters of TSessionData, TCorrectScode and
 * TBasicData into TGame's, which the check drivers test for errors.
 */
#include "driver/game.h"

#include "driver/dispatcher.h"
#include "driver/settings_file.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/mode_index.h"
#include "model/session_data.h"

int TGame::Run()
{
    ReadIni(pBasicData->GetIniFileName());
    // The language is taken from the session after the settings were read, so every object starts
    // with the same value.
    const int lang = pSessionData->LangIndex;
    pModeIndex->LangIndex = lang;
    pSessionData->LangIndex = lang;
    pBasicData->LangIndex = lang;
    pCorrectScode->LangIndex = lang;
    // The silent flag read from the settings is kept as read, so that Exit
    // writes back what the file said.
    FightByMode(*this, pSessionData->ModeStr);
    return 0;
}

void TGame::SetLang(int n)
{
    // The unsigned cast catches negative values in the same test: -1 becomes a huge value, so both
    // -1 and 2 give 0.
    if (static_cast<unsigned>(n) > 1u) {
        n = 0;
    }
    LangIndex = n;
}

int TGame::SumErrorKazu()
{
    // The totals are assigned, not added, so repeated calls give the same sums.
    ErrorKazu = pSessionData->ErrorKazu + pCorrectScode->ErrorKazu + pBasicData->ErrorKazu;
    WarningKazu = pSessionData->WarningKazu + pCorrectScode->WarningKazu + pBasicData->WarningKazu;
    NoteKazu = pSessionData->NoteKazu + pCorrectScode->NoteKazu + pBasicData->NoteKazu;
    MemoKazu = pSessionData->MemoKazu + pCorrectScode->MemoKazu + pBasicData->MemoKazu;
    return ErrorKazu;
}
