#pragma once
// What a structure check needs besides its lines: the character helpers,
// and the source file name as its messages print it in the text type of its
// pipeline. The lines themselves are reached through
// the line access of the pipeline's storage (model/line_access.h).

#include <string>
#include <string_view>

#include "model/casl_chars.h"
#include "model/line_access.h"
#include "model/session_data.h"
#include "model/text_utils_convert.h"

namespace structure {

using line_access::Ctx;

// The character helpers of every check.
namespace text = casl::chars;
using casl::chars::FullWidthSpace;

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
