#pragma once
// The main menu of the mode loops, its "NH" twin, and the wrappers that read
// the chosen source file for the record pipelines.
//
// Results (MenuResult): 0 a source file was chosen ("NH" and the wrappers: and
// read), 1 the chosen file could not be read, 8888 the mode was changed,
// 123123 Exit; any other value sends the loop back to the menu. End of the
// console input at the menu ends the program like Exit, but the settings are
// not written.

#include <string>

// The menu of modes "AP", "NA", "NaW", "NWW" and "WP". `name` receives the
// chosen source file for items 1 and 11.
int MainMenu(std::string& name);

// The menu of mode "NH": fewer items; reads the chosen file itself.
int MainMenuNH();

// The menu and then the reader of the pipeline: narrow ("AP", "NA"), wide
// ("NWW", "WP"), narrow and widened ("NaW").
int MenuReadA();
int MenuReadW();
int MenuReadAW();

void DspMenuShort();
void DspMenuFull();

// Tests start from a fresh program state.
void ResetMenuPromptCountForTests();
