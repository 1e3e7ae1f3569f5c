#pragma once
// TSessionData: the state of the menus and mode loops: the mode name, the
// last START and END lines, the last source file, the language, the editor
// choice and commands, the silent flag, and the raw rows of the char-table
// ("NH") reader. The four source readers belong to it and print in its
// language.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/bounded_text.h"
#include "model/global_pointer.h"
#include "model/message_base.h"

class TSessionData;
extern TSessionData* pSessionData;

class TSessionData : public TDspMsgBase {
public:
    static constexpr int kRawRows = 331;
    static constexpr std::size_t kRawRowChars = 81;  // 80 characters and the NUL
    static constexpr int kClearedRows = 330;
    static constexpr int kEditorPathCount = 5;

    using RawRow = BoundedText<kRawRowChars>;

    TSessionData();
    TSessionData(const TSessionData&) = delete;
    TSessionData& operator=(const TSessionData&) = delete;

    // The source rows as read by the "NH" reader: the row after the last is
    // empty and the next one starts with the byte 0xFF.
    std::array<RawRow, kRawRows> RawRowN;
    std::string ModeStr;              // "WP", "NWW", "NwW", "NaW", "AP", "NA", "NH"
    std::int32_t LastStartLine = 0;   // index of the last line holding START
    std::int32_t LastEndLine = 0;     // index of the last line holding END
    std::string LastSrcFile;          // UTF-8 file name
    std::u16string LastSrcFileW;
    std::int32_t LangIndex = 0;       // 0 Japanese, 1 English
    std::int32_t TextEditorIndex = 0; // as read from the settings
    std::array<std::string, kEditorPathCount> TextEditorPathStr;
    bool SilentFlag = false;

    // Empties the first 330 raw rows and the last START and END lines.
    void ClearSrcChH();
    void ClearSrcChHInit() { ClearSrcChH(); }
    void SetFightFuncStr(const std::string& mode) { ModeStr = mode; }
    // LastSrcFile := name, LastSrcFileW := the name widened.
    void SetLastSrcFile(const std::string& name);
    std::string GetLastSrcFile() const { return LastSrcFile; }
    std::u16string GetLastSrcFileW() const { return LastSrcFileW; }
    // Entry i (0..2) of TextEditorPathStr := text; any other i stores into entry 0.
    void SetTextEditorPathStr(std::int32_t i, const std::string& text);

    // --- Source readers (model/source_readers.cpp) ---
    // They fill the line records of pBasicData, read the code of pMoziCode
    // and file their failures in pMsgList.

    // The reading notice of the wide modes: detects the character code and
    // prints the name and the code. Returns 0.
    int DspReadingMzC(const std::string& name);
    // "NH": the file into RawRowN, at most 310 lines of 80 characters.
    // 0 read; 1 more than 310 lines, or the file does not open.
    int OpenFileChH_TPO(const std::string& name);
    // "AP", "NA", "NaW": the file into vecSrcA. 0 read; -1 it does not open.
    int OpenFileStrA_TPO(const std::string& name);
    // "NWW", "WP", UTF-16 files: into vecSrcW. 0 read; -4 it does not open.
    int OpenFileUTF16toVecW20TPO(const std::string& name);
    // "NWW", "WP", UTF-8 or Shift-JIS files: into vecSrcW. 0 read; -3 it does not open.
    int OpenFileUTF8toVecW30TPO(const std::string& name);

private:
    GlobalPointerGuard<TSessionData> global_guard_;
};

// ClearSrcChH on the global object.
void ClearSrcChHGlobal();
