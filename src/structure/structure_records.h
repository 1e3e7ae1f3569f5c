#pragma once
// The line and program records a structure check works on, as a type: the
// wide pipelines ("NaW", "NWW", "WP") keep UTF-16 lines in vecSrcW and
// programs in vecPrgW, the narrow record pipelines ("NA", "AP") CP932 lines in
// vecSrcA and programs in vecPrgA. A check family is written once as a
// template on one of these and instantiated per family of records.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/basic_data.h"
#include "model/session_data.h"
#include "model/text_utils_convert.h"

namespace structure {

struct WideRecords {
    using Line = SrcDataW;
    using Prg = PrgDataW;
    using Char = char16_t;
    using Text = std::u16string;
    using View = std::u16string_view;

    static std::vector<Line>& Lines(TBasicData& b) { return LinesOf<Line>(b); }
    static std::vector<Prg>& Prgs(TBasicData& b) { return PrgsOf<Line>(b); }
    // The full-width space as it stands in the text.
    static constexpr View kFullWidthSpace = u"\u3000";
    // The source file name as the messages of this family print it.
    static Text SrcFileName(const TSessionData& s) { return s.LastSrcFileW; }
};

struct NarrowRecords {
    using Line = SrcDataA;
    using Prg = PrgDataA;
    using Char = char;
    using Text = std::string;
    using View = std::string_view;

    static std::vector<Line>& Lines(TBasicData& b) { return LinesOf<Line>(b); }
    static std::vector<Prg>& Prgs(TBasicData& b) { return PrgsOf<Line>(b); }
    static constexpr View kFullWidthSpace = "\x81\x40";
    static Text SrcFileName(const TSessionData& s) { return Utf8ToStrA(s.LastSrcFile); }
};

// Records by index, or nothing for an index outside the vector.
using ::At;

}  // namespace structure
