/*
 * Hands the session's language and editor choice to the other objects and zeroes every message
 * counter, so that a loop cycle starts from the values held in TSessionData and TBasicData.
 */
#include "driver/loop_state.h"

#include "driver/game.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/session_data.h"

void TakeSessionLanguage(TGame& game)
{
    // TGame clamps the language to 0..1, while the other two objects take the raw value.
    game.SetLang(pSessionData->LangIndex);
    pCorrectScode->LangIndex = pSessionData->LangIndex;
    pBasicData->LangIndex = pSessionData->LangIndex;
}

void ResetAllCounters(TGame& game)
{
    game.ResetMsgCounts();
    pSessionData->ResetMsgCounts();
    pCorrectScode->ResetMsgCounts();
    pBasicData->ResetMsgCounts();
}

void TakeEditorChoice()
{
    const int index = pBasicData->TextEditorIndex;
    pSessionData->TextEditorIndex = index;
    // An index outside 0..2 is still stored as is, but only the path of entry 0 is copied.
    const int entry = (index >= 0 && index <= 2) ? index : 0;
    pSessionData->TextEditorPathStr[entry] = pBasicData->TextEditorPath[entry];
}
