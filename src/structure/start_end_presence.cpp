#include "structure/start_end_presence.h"

#include "model/finding.h"
#include "model/basic_data.h"
#include "model/session_data.h"
#include "structure/keyword_text.h"
#include "structure/structure_records.h"

namespace structure {

namespace {

// ---- Texts of the wide member ----------------------------------------------

const Script kNoStartW{
    {"START アセンブラ命令 が どこにもない。", kBr},
    {"START directive is not found anywhere. ", kBr, "START assembler instruction is expected. ", kBr},
};
const Script kNoEndW{
    {"END アセンブラ命令 が どこにもない。", kBr},
    {"END directive is not found anywhere. ", kBr, "END assembler instruction is expected. ", kBr},
};
const Script kEndBeforeStartW{
    {"START アセンブラ命令 の後の行に END アセンブラ命令が必要。", kBr},
    {"END is expected to be followed after START. ", kBr},
};

const PresenceDesc kStartEnd10NWB{findings::kNW, &kNoStartW, &kNoEndW, &kEndBeforeStartW, &kStartEndSpaceChecksW};

// The finding about the whole file: the prefix alone, record line 0.
void ReportFileFinding(TSessionData& s, const PresenceDesc& d, const Script& script)
{
    findings::Finding f(d.pipe, s, findings::Kind::Error);
    f.RecordLine(0).Prefix();
    Say(f, script);
    f.Done();  // filed and counted before the explaining checks print
}

}  // namespace

template <class R>
int StartEnd10(TBasicData& b, TSessionData& s, const PresenceDesc& d)
{
    using Char = typename R::Char;
    using Text = typename R::Text;
    const Text start = text::Ascii<Char>("START");
    const Text end = text::Ascii<Char>("END");
    const auto& lines = R::Lines(b);

    s.LastStartLine = kNoLine;
    s.LastEndLine = kNoLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (text::Contains<Char>(lines[i].WorkText, start)) s.LastStartLine = static_cast<std::int32_t>(i);
    }
    if (s.LastStartLine == kNoLine) {
        ReportFileFinding(s, d, *d.no_start);
        ZenSpaceCheck<R>(b, s, *d.spaces->start_zen);
        SurroundingsCheck<R>(b, s, *d.spaces->start_lr);
        return -1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (text::Contains<Char>(lines[i].WorkText, end)) s.LastEndLine = static_cast<std::int32_t>(i);
    }
    if (s.LastEndLine == kNoLine) {
        ReportFileFinding(s, d, *d.no_end);
        ZenSpaceCheck<R>(b, s, *d.spaces->end_zen);
        SurroundingsCheck<R>(b, s, *d.spaces->end_lr);
        return -3;
    }
    if (s.LastStartLine > s.LastEndLine) {
        findings::Finding f(d.pipe, s, findings::Kind::Error);
        f.Head(s.LastStartLine);
        Say(f, *d.end_before_start);
        return -4;
    }
    return 0;
}

template int StartEnd10<WideRecords>(TBasicData&, TSessionData&, const PresenceDesc&);
template int StartEnd10<NarrowRecords>(TBasicData&, TSessionData&, const PresenceDesc&);

}  // namespace structure

int StartEnd10NWB()
{
    return structure::StartEnd10<structure::WideRecords>(*pBasicData, *pSessionData, structure::kStartEnd10NWB);
}
