#pragma once
// The source readers and the reading notice, on the global objects: they
// print in pSessionData's language, fill pBasicData's line records, read
// pMoziCode's code and file their failures in pMsgList. Each is a member of
// TSessionData (model/session_data.h); these are the entry points the menus
// call.

#include <string>

// Detects the character code of a wide-mode source and prints the reading
// notice. Returns 0.
int DspReadingMzC(const std::string& name);
// "NH": 0 read; 1 more than 310 lines, or the file does not open.
int OpenFileChH_TPO(const std::string& name);
// "AP", "NA", "NaW": 0 read; -1 the file does not open.
int OpenFileStrA_TPO(const std::string& name);
// "NWW", "WP" with code page 1200 or 1201: 0 read; -4 the file does not open.
int OpenFileUTF16toVecW20TPO(const std::string& name);
// "NWW", "WP" otherwise: 0 read; -3 the file does not open.
int OpenFileUTF8toVecW30TPO(const std::string& name);
