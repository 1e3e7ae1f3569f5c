#pragma once
// Small steps every mode loop takes on the long-lived objects.

class TGame;

// TGame's language := TSessionData's (through TGame::SetLang), copied into
// TCorrectScode and TBasicData too. The loops take it at entry and after
// every return from the main menu, so a language switch in the menu reaches
// their texts at once.
void TakeSessionLanguage(TGame& game);

// The four counters of TGame, TSessionData, TCorrectScode and TBasicData := 0.
void ResetAllCounters(TGame& game);

// TSessionData's editor choice := TBasicData's (index, and the editor path of
// that index), which the menu and the settings writer use.
void TakeEditorChoice();
