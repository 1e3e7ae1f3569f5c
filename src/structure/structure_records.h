#pragma once
// What a structure check needs to know of the text type of its pipeline's
// lines: the full-width space as it stands in the text, and the source file
// name as its messages print it. The lines themselves are reached through
// the line access of the pipeline's storage (model/line_access.h).

#include <string>
#include <string_view>

#include "model/line_access.h"
#include "model/session_data.h"
#include "model/text_utils_convert.h"

namespace structure {

using line_access::Ctx;

template <class C>
constexpr std::basic_string_view<C> FullWidthSpace()
{
    if constexpr (sizeof(C) == 1) {
        return "\x81\x40";
    } else {
        return u"\u3000";
    }
}

template <class C>
std::basic_string<C> SrcFileName(const TSessionData& s)
{
    if constexpr (sizeof(C) == 1) {
        return Utf8ToStrA(s.LastSrcFile);
    } else {
        return s.LastSrcFileW;
    }
}

}  // namespace structure
