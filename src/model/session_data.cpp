/*
 * Builds the session object, hands pSessionData and itself to a guard, and clears its raw rows;
 * the setters keep the narrow and wide file names together.
 */
#include "model/session_data.h"

#include "model/text_utils_convert.h"

TSessionData::TSessionData() : global_guard_(pSessionData, this) { ClearSrcChHInit(); }

void TSessionData::ClearSrcChH()
{
    for (int row = 0; row < kClearedRows; ++row) RawRowN[static_cast<std::size_t>(row)].clear();
    LastStartLine = 0;
    LastEndLine = 0;
}

void TSessionData::SetLastSrcFile(const std::string& name)
{
    LastSrcFile = name;
    // File names are UTF-8 here.
    LastSrcFileW = Utf8ToStrW(name);
}

void TSessionData::SetTextEditorPathStr(std::int32_t i, const std::string& text)
{
    // Any i outside 0..2, including 3 and 4, writes entry 0.
    const std::size_t entry = (i >= 0 && i <= 2) ? static_cast<std::size_t>(i) : 0;
    TextEditorPathStr[entry] = text;
}

void ClearSrcChHGlobal() { pSessionData->ClearSrcChH(); }
