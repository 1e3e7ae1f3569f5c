#pragma once
// The console lines that go with a successful assembly and with the dump
// files.

#include <functional>
#include <string>

#include "machine/loader/dump_written.h"

class TGame;

// Writes a dump file (`file_name`): 0 when it was written whole. It calls
// `written` once the file is whole, before anything else it prints then; a
// dump that was not written reports that on a line of its own.
using DumpWrite = std::function<int(const std::string& file_name, const loader::DumpWritten& written)>;

// "---> ", the file name and a blank, then the dump is written by `write`.
// When it was written: a line end in English, or on the first Japanese save
// of the program run only the Japanese note that the memory was saved. A
// dump that was not written shows no note (the next save that works shows
// it). Returns what `write` returned.
int DspAssembledMrySaved(const std::string& file_name, const DumpWrite& write);
int DspResultantMrySaved(const std::string& file_name, const DumpWrite& write);

// TGame takes TModeIndex's language, then "アセンブル成功 " or
// "Successfully Assembled! " (no line end).
int DspAssembled(TGame& game);

// Tests start from a fresh program state.
void ResetDumpNoticeCountsForTests();
