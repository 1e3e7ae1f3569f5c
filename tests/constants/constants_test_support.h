#pragma once
// Fixture of the constants tests: fresh long-lived objects that the global
// pointers lead to, a console capture, and helpers to run one text through
// the narrow and the wide members side by side.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/msg_records.h"
#include "support/operand_list.h"

namespace constants_test {

inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }
inline std::u16string W(std::string_view utf8) { return platform::Utf8ToUtf16Lenient(utf8); }
inline std::string A(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

// The four record pipelines, for tables with a column per pipeline.
struct PipeColumn {
    const char* name;
    findings::Pipeline pipe;
};
inline constexpr PipeColumn kRecordPipes[] = {
    {"NA", findings::kNA}, {"AP", findings::kAP}, {"NW", findings::kNW}, {"WP", findings::kWP}};

// One source line as the earlier passes leave it.
struct LineSpec {
    const char* label = "";
    const char* op = "";
    const char* field = "";  // the operand field; its operands fill the slots
    int word_kazu = 0;
};

class ConstantsTest : public ::testing::Test {
protected:
    TBasicData basic_;
    TMsgList msgs_;
    TSessionData session_;
    TCorrectScode checker_;
    platform::ScopedConsoleCapture capture_;

    void SetUp() override { Lang(1); }

    void Lang(int lang)
    {
        basic_.LangIndex = lang;
        session_.LangIndex = lang;
        checker_.LangIndex = lang;
    }

    line_access::Ctx Ctx() { return {basic_, checker_}; }

    // Counters and messages back to nothing.
    void Reset()
    {
        checker_.ResetMsgCounts();
        basic_.ResetMsgCounts();
        msgs_.ClearMsgList();
        capture_.Clear();
    }

    std::string Out() { return capture_.Text(); }

    // The same lines in both record families and every storage: label,
    // opcode, operand field, its copies and the operand slots (UTF-8 in the
    // spec, CP932 in the narrow records).
    void Lines(const std::vector<LineSpec>& specs)
    {
        basic_.vecSrcW.clear();
        basic_.vecSrcA.clear();
        for (const LineSpec& s : specs) {
            basic_.vecSrcW.push_back(Make<SrcDataW>(s, W(s.field), [](std::string_view t) { return W(t); }));
            basic_.vecSrcA.push_back(Make<SrcDataA>(s, A(s.field), [](std::string_view t) { return A(t); }));
        }
    }
    // A program of lines start..end (END), in both families.
    void Prg(std::int32_t start, std::int32_t end, const char* name, std::int32_t ab_adr = 0)
    {
        PrgDataW w;
        PrgDataA a;
        w.StartLine = a.StartLine = start;
        w.EndLine = a.EndLine = end;
        w.AbAdrAtStart = a.AbAdrAtStart = ab_adr;
        w.PrgName = W(name);
        a.PrgName = A(name);
        basic_.vecPrgW.push_back(w);
        basic_.vecPrgA.push_back(a);
        for (std::int32_t l = start; l <= end; ++l) {
            if (l < static_cast<std::int32_t>(basic_.vecSrcW.size())) basic_.vecSrcW[static_cast<std::size_t>(l)].PrgNrOfLine = static_cast<std::int32_t>(basic_.vecPrgW.size()) - 1;
            if (l < static_cast<std::int32_t>(basic_.vecSrcA.size())) basic_.vecSrcA[static_cast<std::size_t>(l)].PrgNrOfLine = static_cast<std::int32_t>(basic_.vecPrgA.size()) - 1;
        }
    }
    void ClearPrgs()
    {
        basic_.vecPrgW.clear();
        basic_.vecPrgA.clear();
    }

    // The record of a line in the family of a storage.
    template <class Access>
    typename Access::Record& LineOf(std::size_t i)
    {
        return LinesOf<typename Access::Record>(basic_).at(i);
    }
    template <class Access>
    auto& PrgOf(std::size_t i)
    {
        return PrgsOf<typename Access::Record>(basic_).at(i);
    }

    // The record lines of a filed message, as the error summary prints them.
    std::vector<std::string> RecLines(std::size_t k) const { return test_support::RecordLines(msgs_, k); }

private:
    template <class Rec, class Conv>
    static Rec Make(const LineSpec& s, const typename Rec::Text& field, Conv conv)
    {
        Rec r(conv(std::string(s.label) + " " + s.op + " " + s.field));
        r.WorkText = field;  // the working text holds the operand field when the literal steps run
        r.LabelText = conv(s.label);
        r.OpText = conv(s.op);
        r.OprndField = field;
        r.OprndComAry() = field;
        r.OprndComChH() = typename Rec::Buffer{field, static_cast<std::uint32_t>(field.size() + 25)};
        r.word_kazu = s.word_kazu;
        const auto ops = test_support::SplitOperands(s.field);
        r.OprndKazu = static_cast<std::int32_t>(ops.size());
        for (int k = 1; k <= 4; ++k) {
            const auto t = k <= static_cast<int>(ops.size()) ? conv(ops[static_cast<std::size_t>(k - 1)]) : typename Rec::Text();
            r.OprndAry(k) = t;
            r.OprndChH(k) = typename Rec::Buffer{t, static_cast<std::uint32_t>(t.size() + 25)};
            r.OprndStrN(k) = t;
            r.OprndStrP(k) = t;
        }
        return r;
    }
};

}  // namespace constants_test
