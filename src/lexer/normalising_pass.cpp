#include "lexer/normalising_pass.h"

#include "model/casl_chars.h"
#include "lexer/line_analysis_texts.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"
#include "model/session_data.h"
#include "model/text_utils_trim.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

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

}  // namespace

template <class A>
int CopySrcStrToWork(const Ctx& c, const LineDesc&)
{
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) A::SetWork(c, i, A::Raw(c, i));
    return 0;
}

template <class A>
int TabToSpaceBeforeApost(const Ctx& c, const LineDesc&)
{
    using C = typename A::Char;
    for (std::int32_t i = 0; i < A::LineCount(c); ++i) {
        // The pass turns TABs only: a line without one stays as it is.
        if (A::Work(c, i).find(C('\t')) == View<C>::npos) continue;
        Text<C> work(A::Work(c, i));
        TabPassOfLine(work);
        A::SetWork(c, i, work);
    }
    return 0;
}

template <class A>
void EditLines(const Ctx& c, const LineDesc& d, std::int32_t count);
template <class A>
void EditRows(const Ctx& c, const TSessionData& session, std::int32_t count);

template <class A>
int EditFile(const Ctx& c, TSessionData& session, const LineDesc& d)
{
    const std::int32_t count = A::LineCount(c);
    if (d.edit_normalises_rows) {
        EditRows<A>(c, session, count);
    } else {
        EditLines<A>(c, d, count);
    }

    for (std::int32_t i = 0; i < count; ++i) {
        if (FirstNonWhite(A::Work(c, i)) != kNone) return 0;
    }

    // A source without code, in the language of the basic data (the char
    // table's rows: of the session data).
    const std::int32_t lang = d.edit_normalises_rows ? session.LangIndex : c.b.LangIndex;
    findings::Report(d.out, session, lang, texts::kEmptySource, 0);
    return 1;
}

template <class A>
void EditLines(const Ctx& c, const LineDesc& d, std::int32_t count)
{
    using C = typename A::Char;
    if (d.edit_copies_raw_text) CopySrcStrToWork<A>(c, d);

    // Classify: blank line, whole-line comment, or code.
    // The working text is read in place; it is written only where it changes.
    auto trimmed_right = [](View<C> t) {
        while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
        return t;
    };
    for (std::int32_t i = 0; i < count; ++i) {
        const View<C> work = A::Work(c, i);
        if (work.empty()) continue;
        const std::size_t first = FirstNonWhite(work);
        if (first == kNone) {
            A::SetRaw(c, i, {});
            A::SetWork(c, i, {});
            A::SetComment(c, i, {});
        } else if (work[first] == C(';')) {
            A::SetComment(c, i, trimmed_right(work.substr(first)));  // a record apart from the working text
            A::SetWork(c, i, {});
        } else if (const View<C> kept = trimmed_right(work); kept.size() != work.size()) {
            A::SetWork(c, i, Text<C>(kept));
        }
    }

    // Indentation: a leading run of two or more white characters becomes one
    // blank; a single blank or TAB stays (the TAB pass turns such a TAB).
    for (std::int32_t i = 0; i < count; ++i) {
        const View<C> work = A::Work(c, i);
        if (work.empty()) continue;
        const std::size_t first = FirstNonWhite(work);
        if (first == kNone || first < 2) continue;
        Text<C> indented(1, C(' '));
        indented += work.substr(first);
        A::SetWork(c, i, indented);
    }
}

template <class A>
void EditRows(const Ctx& c, const TSessionData& session, std::int32_t count)
{
    using C = typename A::Char;
    for (std::int32_t i = 0; i < count && i < TSessionData::kRawRows; ++i) {
        const Text<C> raw = Ascii<C>(session.RawRowN[static_cast<std::size_t>(i)].view());
        // The first two runs of white characters become one blank each; from
        // the third run on the row is copied as it stands.
        Text<C> row;
        int runs = 0;
        for (std::size_t k = 0; k < raw.size(); ++k) {
            if (runs >= 2 || !IsWhite(raw[k])) {
                row += raw[k];
                continue;
            }
            while (k + 1 < raw.size() && IsWhite(raw[k + 1])) ++k;
            row += C(' ');
            ++runs;
        }
        // A comment row, indented or not, is emptied.
        const bool comment = CharAt(View<C>(row), 0) == C(';') ||
                             (IsWhite(CharAt(View<C>(row), 0)) && CharAt(View<C>(row), 1) == C(';'));
        A::SetWork(c, i, comment ? Text<C>() : row);
    }
    // The row after the last begins with the end mark 0xFF (a store without
    // such a row takes no write).
    A::SetWork(c, count, Text<C>(1, static_cast<C>(0xFF)));
}

#define ORVANE_LEXER_INSTANTIATE(A)                                      \
    template int CopySrcStrToWork<A>(const Ctx&, const LineDesc&);       \
    template int TabToSpaceBeforeApost<A>(const Ctx&, const LineDesc&);  \
    template int EditFile<A>(const Ctx&, TSessionData&, const LineDesc&);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE
template int EditFile<line_access::CharTable>(const Ctx&, TSessionData&, const LineDesc&);

}  // namespace lexer

ORVANE_NORMALISING_FILE_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
ORVANE_NORMALISING_SESSION_MEMBERS(ORVANE_DEFINE_SESSION_MEMBER)
