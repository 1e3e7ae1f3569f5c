#pragma once
// The console lines that go with a successful assembly and with the dump
// files.

#include <string>

class TGame;

// "---> ", the file name and a blank; then a line end in English, or on the
// first Japanese call only the Japanese note that the memory was saved.
int DspAssembledMrySaved(const std::string& file_name);
int DspResultantMrySaved(const std::string& file_name);

// TGame takes TModeIndex's language, then "アセンブル成功 " or
// "Successfully Assembled! " (no line end).
int DspAssembled(TGame& game);

// Tests start from a fresh program state.
void ResetDumpNoticeCountsForTests();
