#include "model/message_base.h"

#include "model/text_utils_convert.h"

namespace {

// The prefixes as stored. The narrow Japanese ones are CP932 bytes written
// out here, so that building the long-lived objects before main needs no
// codec (whose tables may not be ready yet).
constexpr const char* kPrefixBytesA[TDspMsgBase::kPrefixACount] = {
    "\x83\x47\x83\x89\x81\x5b\x81\x46\x20",                  // "エラー： "
    "\x8c\x78\x8d\x90\x81\x46\x20",                          // "警告： "
    "\x92\x8d\x88\xd3\x81\x46\x20",                          // "注意： "
    "\x83\x81\x83\x82\x81\x46\x20",                          // "メモ： "
    "\x20\x8d\x73\x96\xda\x81\x46\x20",                      // " 行目： "
    "\x20\x94\xd4\x96\xda\x82\xcc\x92\xe8\x90\x94\x81\x46\x20",  // " 番目の定数： "
    "Error : ",
    "Warning : ",
    "Note : ",
    "Note : ",
    "line ",
    " Constant Nr=",
};

constexpr const char16_t* kPrefixW[TDspMsgBase::kPrefixWCount] = {
    u"エラー： ", u"警告： ", u"注意： ", u"メモ： ", u" 行目： ", u" 番目の定数： ",
    u"Error : ", u"Warning : ", u"Note : ", u"Note : ", u"line ", u" Constant Nr=", u" constant: ",
};

}  // namespace

TDspMsgBase::TDspMsgBase()
    : AssembledFileName(LimitCopyA("aaAssembledRegMry.txt", kFileNameLimit)),
      ResultantFileName(LimitCopyA("aaResultantRegMry.txt", kFileNameLimit)) {
    for (std::size_t i = 0; i < kPrefixACount; ++i) {
        PrefixA[i] = LimitCopyA(kPrefixBytesA[i], kPrefixLimit);
    }
    for (std::size_t i = 0; i < kPrefixWCount; ++i) {
        PrefixW[i] = kPrefixW[i];
    }
    pDspFileNames = &DspFileNames;
}

TDspMsgBase::TDspMsgBase(const TDspMsgBase& other)
    : AssembledFileName(other.AssembledFileName),
      ResultantFileName(other.ResultantFileName),
      PrefixA(other.PrefixA),
      PrefixW(other.PrefixW),
      ErrorKazu(other.ErrorKazu),
      WarningKazu(other.WarningKazu),
      NoteKazu(other.NoteKazu),
      MemoKazu(other.MemoKazu) {
    pDspFileNames = &DspFileNames;
}

TDspMsgBase::~TDspMsgBase() { ResetMsgCounts(); }

void TDspMsgBase::ResetMsgCounts() {
    ErrorKazu = 0;
    WarningKazu = 0;
    NoteKazu = 0;
    MemoKazu = 0;
}
