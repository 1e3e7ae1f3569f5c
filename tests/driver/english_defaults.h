#pragma once
// The settings a first start on an English system writes, as values: what
// the settings tests save and expect to read back.

#include "driver/settings_values.h"

inline IniSettings EnglishDefaults()
{
    IniSettings s;
    s.LangStr = "ENU";
    s.LangInt = 1;
    s.FightFunc = "WP";
    s.TimeFuncStr = "QPC";
    s.TimeFuncInt = 0;
    s.SimpleTitleIndex = 0;
    s.BusyModeIndex = 1;
    s.SilentModeIndex = 0;
    s.LastSrcFile = "src\\pn1000.txt";
    s.TextEditorIndex = 0;
    s.TextEditorPath1 = "";
    s.TextEditorPath2 = "";
    return s;
}
