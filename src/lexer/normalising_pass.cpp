#include "lexer/normalising_pass.h"

#include "lexer/lexer_chars.h"
#include "lexer/line_analysis_texts.h"
#include "model/basic_data.h"
#include "model/message.h"
#include "model/global_objects.h"
#include "model/session_data.h"
#include "model/text_utils_trim.h"

namespace lexer {

namespace {

template <class C>
void TabsToBlanks(Text<C>& s, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        if (s[i] == C('\t')) s[i] = C(' ');
    }
}

template <class C>
void TabPassOfLine(Text<C>& s)
{
    // First sweep: the TABs before the first apostrophe (all of them when
    // there is none).
    const std::size_t first_apost = FirstApost(View<C>(s));
    TabsToBlanks(s, 0, first_apost == kNone ? s.size() : first_apost);

    // Second sweep: the TABs behind the last apostrophe, one by one from the
    // first TAB on; a TAB between the apostrophes ends the sweep.
    const std::size_t last_apost = LastApost(View<C>(s));
    const std::size_t last_tab = s.rfind(C('\t'));
    if (last_apost == kNone || last_tab == kNone || last_tab < last_apost) return;
    for (;;) {
        const std::size_t tab = s.find(C('\t'));
        if (tab == kNone || tab < last_apost) return;
        s[tab] = C(' ');
    }
}

template <class C>
std::size_t FirstNonWhite(View<C> s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsWhite(s[i])) return i;
    }
    return kNone;
}

template <class C>
Text<C> TrimRightWhite(View<C> s)
{
    if constexpr (sizeof(C) == 1) {
        return TrimRightStrA(s);
    } else {
        return TrimRightStrW(s);
    }
}

}  // namespace

template <class Rec>
int CopySrcStrToWork(std::vector<Rec>& lines)
{
    for (Rec& line : lines) line.WorkText = line.RawText;
    return 0;
}

template <class Rec>
int TabToSpaceBeforeApost(std::vector<Rec>& lines)
{
    for (Rec& line : lines) {
        if (!line.WorkText.empty()) TabPassOfLine(line.WorkText);
    }
    return 0;
}

template <class Rec>
int EditFile(const LinePipe<Rec>& pipe, TBasicData& b, TSessionData& session)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    CopySrcStrToWork(lines);

    // Classify: blank line, whole-line comment, or code.
    for (Rec& line : lines) {
        if (line.WorkText.empty()) continue;
        const View<C> work(line.WorkText);
        const std::size_t first = FirstNonWhite(work);
        if (first == kNone) {
            line.RawText.clear();
            line.WorkText.clear();
            line.ComText.clear();
        } else if (work[first] == C(';')) {
            line.ComText = TrimRightWhite(work.substr(first));
            line.WorkText.clear();
        } else {
            line.WorkText = TrimRightWhite(work);
        }
    }

    // Indentation: a leading run of two or more white characters becomes one
    // blank; a single blank or TAB stays (the TAB pass turns such a TAB).
    for (Rec& line : lines) {
        if (line.WorkText.empty()) continue;
        const std::size_t first = FirstNonWhite(View<C>(line.WorkText));
        if (first != kNone && first >= 2) line.WorkText.replace(0, first, 1, C(' '));
    }

    for (const Rec& line : lines) {
        if (!line.WorkText.empty()) return 0;
    }

    // A source without code, in the language of the basic data.
    findings::Report(pipe.out, session, b.LangIndex, texts::kEmptySource, 0);
    return 1;
}

template int CopySrcStrToWork(std::vector<SrcDataA>&);
template int CopySrcStrToWork(std::vector<SrcDataW>&);
template int TabToSpaceBeforeApost(std::vector<SrcDataA>&);
template int TabToSpaceBeforeApost(std::vector<SrcDataW>&);
template int EditFile(const LinePipe<SrcDataA>&, TBasicData&, TSessionData&);
template int EditFile(const LinePipe<SrcDataW>&, TBasicData&, TSessionData&);

}  // namespace lexer

int CopySrcStrToWorkNW(TBasicData& b) { return lexer::CopySrcStrToWork(b.vecSrcW); }
int CopySrcStrToWorkNW() { return CopySrcStrToWorkNW(*pBasicData); }
int TabToSpaceBeforeApostNW(TBasicData& b) { return lexer::TabToSpaceBeforeApost(b.vecSrcW); }
int TabToSpaceBeforeApostNW() { return TabToSpaceBeforeApostNW(*pBasicData); }
int editNWB(TBasicData& b) { return lexer::EditFile(lexer::kPipeNW, b, *pSessionData); }
int editNWB() { return editNWB(*pBasicData); }
