#pragma once
// The main menu of the mode loops and its "NH" twin.
//
// Results (MenuResult): 0 a source file was chosen (MainMenuNH(): and read),
// 1 the chosen file could not be read, 8888 the mode was changed,
// 123123 Exit; any other value sends the loop back to the menu. End of the
// console input at the menu ends the program like Exit, but the settings are
// not written.

#include <string>

// The menu of modes "AP", "NA", "NaW", "NWW" and "WP". `name` receives the
// chosen source file for items 1 and 11.
int MainMenu(std::string& name);

// The menu of mode "NH": fewer items. The first form only chooses; the
// second reads the chosen file too.
int MainMenuNH(std::string& name);
int MainMenuNH();

void DspMenuShort();
void DspMenuFull();

// Tests start from a fresh program state.
void ResetMenuPromptCountForTests();
