#pragma once
// Fixture of the DC and DS tests: fresh long-lived objects that the global
// pointers lead to, a console capture, and lines built in the storage of each
// record pipeline, so that one table runs through the four members.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "directives/dc_ds_pipelines.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_text.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/msg_records.h"
#include "support/storage_text.h"

namespace directives_test {

inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }
inline std::string U8(std::string_view cp932) { return platform::Cp932ToUtf8(cp932); }

// The four record pipelines: their access, description and a column number
// for tables whose results differ between them.
struct AP {
    using Access = line_access::NarrowBuffer;
    static constexpr const directives::DcDsPipe& kDesc = directives::kDcDsAP;
    static constexpr int kCol = 0;
};
struct NA {
    using Access = line_access::NarrowInline;
    static constexpr const directives::DcDsPipe& kDesc = directives::kDcDsNA;
    static constexpr int kCol = 1;
};
struct NW {
    using Access = line_access::WideInline;
    static constexpr const directives::DcDsPipe& kDesc = directives::kDcDsNW;
    static constexpr int kCol = 2;
};
struct WP {
    using Access = line_access::WideBuffer;
    static constexpr const directives::DcDsPipe& kDesc = directives::kDcDsWP;
    static constexpr int kCol = 3;
};
using RecordPipes = ::testing::Types<AP, NA, NW, WP>;

template <class P>
class DirectivesTest : public ::testing::Test {
protected:
    using A = typename P::Access;
    using Rec = typename A::Record;
    using Text = typename A::Text;

    TBasicData basic_;
    TMsgList msgs_;
    TCorrectScode checker_;
    platform::ScopedConsoleCapture capture_;
    line_access::Ctx c_{basic_, checker_};

    void SetUp() override { checker_.LangIndex = 1; }

    static constexpr const directives::DcDsPipe& Desc() { return P::kDesc; }
    static constexpr bool Wide() { return P::kDesc.pipe.wide; }

    // Source text of the pipeline from UTF-8: CP932 or UTF-16.
    static Text T(std::string_view utf8) { return test_support::SrcOf<A>(utf8); }
    static std::string U(std::basic_string_view<typename A::Char> text) { return U8(text); }

    // Appends a line of program `prg` with its label, opcode and operand text
    // (the operand field copy, or slot 1 for a DS line). Returns its index.
    std::int32_t AddLine(std::string_view label, std::string_view op, std::string_view operand,
                         std::int32_t prg = 0)
    {
        auto& lines = LinesOf<Rec>(basic_);
        Rec r;
        r.LabelText = T(label);
        r.OpText = T(op);
        r.PrgNrOfLine = prg;
        const Text text = T(operand);
        r.OprndField = text;
        const int k = op == "DS" ? 1 : 0;
        if constexpr (A::kBuffers) {
            r.OprndComLen = text.size();
            r.NewOprndComChHP("test");
            r.OprndComChH()->Set(text);
            if (k == 1) {
                r.NewOprndChHP(1, static_cast<std::int64_t>(text.size() + 25), "test");
                r.OprndChH(1)->Set(text);
            }
        } else {
            (k == 0 ? r.OprndComAry() : r.OprndAry(1)) = text;
        }
        lines.push_back(std::move(r));
        return static_cast<std::int32_t>(lines.size() - 1);
    }

    // A program of the lines start..end (END line excluded).
    void AddProgram(std::string_view name, std::int32_t start, std::int32_t end, std::int32_t at = 0)
    {
        auto& prgs = PrgsOf<Rec>(basic_);
        typename std::remove_reference_t<decltype(prgs)>::value_type prg;
        prg.PrgName = T(name);
        prg.StartLine = start;
        prg.EndLine = end;
        prg.AbAdrAtStart = at;
        prgs.push_back(prg);
    }

    Rec& Line(std::int32_t i) { return LinesOf<Rec>(basic_).at(static_cast<std::size_t>(i)); }
    std::string Field(std::int32_t i) { return U(A::Oprnd(c_, i, 0)); }

    // The operand records' texts and tags.
    std::vector<std::string> Records(std::int32_t i)
    {
        std::vector<std::string> out;
        for (const auto& rec : Line(i).vecOprndAtDC) out.push_back(U8(directives::ViewOf(rec)));
        return out;
    }

    std::string Out() { return capture_.Text(); }
    // A fresh start: no lines, programs, output, counts or records.
    void Clear()
    {
        LinesOf<Rec>(basic_).clear();
        PrgsOf<Rec>(basic_).clear();
        capture_.Clear();
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
    }
    int Errors() const { return checker_.ErrorKazu; }

    std::vector<std::string> RecLines(std::size_t k) const { return test_support::RecordLines(msgs_, k); }
};

// The text of a pipeline's column in a table of texts; a null text stands for
// the column before it.
inline const char* ColumnText(const char* const (&texts)[4], int col)
{
    while (col > 0 && texts[col] == nullptr) --col;
    return texts[col];
}

}  // namespace directives_test
