#pragma once
// Helpers of the operand-check tests: one source line whose operand field and
// slots are set in the storage of a pipeline, the family run in that
// pipeline, and the line, counters, records and console read back.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/fresh_objects.h"
#include "support/storage_text.h"

namespace operand_test {

// The five pipelines, in the order the tables list them.
enum class Pipe { AP, NA, NW, WP, NH };
inline constexpr std::array<Pipe, 5> kPipes = {Pipe::AP, Pipe::NA, Pipe::NW, Pipe::WP, Pipe::NH};
// The four that keep line records, for the steps the char table has no
// member of.
inline constexpr std::array<Pipe, 4> kRecordPipes = {Pipe::AP, Pipe::NA, Pipe::NW, Pipe::WP};

inline const char* NameOf(Pipe p)
{
    switch (p) {
        case Pipe::AP: return "AP";
        case Pipe::NA: return "NA";
        case Pipe::NW: return "NW";
        case Pipe::WP: return "WP";
        case Pipe::NH: return "NH";
    }
    return "?";
}

inline bool IsWide(Pipe p) { return p == Pipe::NW || p == Pipe::WP; }

// Calls f.template operator()<Access>(desc) with the storage and the
// description of the pipeline.
template <class F>
decltype(auto) InPipe(Pipe p, F&& f)
{
    switch (p) {
        case Pipe::AP: return f.template operator()<line_access::NarrowBuffer>(operands::kOperandsAP);
        case Pipe::NA: return f.template operator()<line_access::NarrowInline>(operands::kOperandsNA);
        case Pipe::NW: return f.template operator()<line_access::WideInline>(operands::kOperandsNW);
        case Pipe::NH: return f.template operator()<line_access::CharTable>(operands::kOperandsNH);
        case Pipe::WP: break;
    }
    return f.template operator()<line_access::WideBuffer>(operands::kOperandsWP);
}

// A text for every pipeline, or for some of them: a pipeline without its
// own text takes `all`.
struct PerPipe {
    const char* all = "";
    const char* ap = nullptr;
    const char* na = nullptr;
    const char* nw = nullptr;
    const char* wp = nullptr;
    const char* nh = nullptr;

    std::string For(Pipe p) const
    {
        const char* own = p == Pipe::AP ? ap : p == Pipe::NA ? na : p == Pipe::NW ? nw : p == Pipe::WP ? wp : nh;
        return own != nullptr ? own : all;
    }
};

// The operand slots 1-4 of a line, as UTF-8 (CP932 bytes in a narrow
// storage: see Raw()).
using Slots = std::array<std::string, 4>;

class OperandTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kLine = 4;  // printed as line 5

    test_support::FreshObjects o;
    line_access::Ctx ctx{o.basic, o.checker};
    platform::ScopedConsoleCapture capture;
    Pipe pipe = Pipe::AP;

    OperandTest() { Lang(1); }

    void Lang(int lang) { o.checker.LangIndex = lang; }

    // A fresh line in the storage of p: the operand field is the slots
    // joined by nothing in particular (no check reads it but for presence),
    // the slots as given. Counters, records and console start empty.
    void MakeLine(Pipe p, const Slots& slots, bool raw_narrow = false)
    {
        pipe = p;
        o.checker.ResetMsgCounts();
        o.checker.ChFlag = 0;
        o.msgs.MsgListW.clear();
        capture.Clear();
        std::string field;
        for (const auto& s : slots) field += s;
        if (p == Pipe::NH) {
            auto a = [raw_narrow](const std::string& s) { return raw_narrow ? s : platform::Utf8ToCp932(s); };
            o.checker.ClearPrgCS();
            line_access::CharTable::SetOprnd(ctx, kLine, 0, a(field));
            for (int k = 1; k <= 4; ++k) line_access::CharTable::SetOprnd(ctx, kLine, k, a(slots[static_cast<std::size_t>(k - 1)]));
        } else if (IsWide(p)) {
            Fill<SrcDataW>(p == Pipe::WP, W(field), {W(slots[0]), W(slots[1]), W(slots[2]), W(slots[3])});
        } else {
            auto a = [raw_narrow](const std::string& s) { return raw_narrow ? s : platform::Utf8ToCp932(s); };
            Fill<SrcDataA>(p == Pipe::AP, a(field), {a(slots[0]), a(slots[1]), a(slots[2]), a(slots[3])});
        }
    }

    // Slot k (0 the field) as UTF-8, whatever the storage.
    std::string Slot(std::int32_t k)
    {
        return InPipe(pipe, [&]<class A>(const auto&) { return U8(A::Oprnd(ctx, kLine, k)); });
    }
    line_access::LineWords Words()
    {
        return InPipe(pipe, [&]<class A>(const auto&) { return A::Words(ctx, kLine); });
    }
    void SetWords(line_access::LineWords w)
    {
        InPipe(pipe, [&]<class A>(const auto&) { A::SetWords(ctx, kLine, w); });
    }

    // What the pipeline's full-width space service (of operands, or of
    // index texts) prints on its own for a text; counters and records are
    // left as they were. Call it before the check, on an empty console.
    std::string ZenSpaceServiceOut(Pipe p, bool index_text, std::string_view utf8)
    {
        const int errors = o.checker.ErrorKazu;
        const std::size_t records = o.msgs.MsgListW.size();
        InPipe(p, [&]<class A>(const auto& d) {
            const typename A::Text t = Of<A>(utf8);
            return (index_text ? d.zen_space_in_index : d.zen_space_in_operand)(o.checker, t, kLine);
        });
        o.checker.ErrorKazu = errors;
        o.msgs.MsgListW.resize(records);
        return Out();
    }

    std::string Out()
    {
        std::string text = capture.Text();
        capture.Clear();
        return text;
    }

    static std::u16string W(std::string_view utf8) { return platform::Utf8ToUtf16Lenient(utf8); }
    static std::string U8(std::u16string_view t) { return platform::Utf16ToUtf8(t); }
    static std::string U8(std::string_view cp932) { return platform::Cp932ToUtf8(cp932); }
    // A text of the storage's type from UTF-8.
    template <class A>
    static typename A::Text Of(std::string_view utf8)
    {
        return test_support::SrcOf<A>(utf8);
    }

private:
    template <class Rec>
    void Fill(bool buffers, const typename Rec::Text& field, const std::array<typename Rec::Text, 4>& slots)
    {
        auto& lines = LinesOf<Rec>(o.basic);
        lines.assign(static_cast<std::size_t>(kLine) + 2, Rec());
        Rec& r = lines[static_cast<std::size_t>(kLine)];
        if (buffers) {
            r.OprndComLen = field.size();
            r.NewOprndComChHP("test");
            r.OprndComChH()->Set(field);
            for (int k = 1; k <= 4; ++k) {
                r.NewOprndChHP(k, static_cast<std::int64_t>(field.size()) + 25, "test");
                r.OprndChH(k)->Set(slots[static_cast<std::size_t>(k - 1)]);
            }
        } else {
            r.OprndComAry() = field;
            for (int k = 1; k <= 4; ++k) r.OprndAry(k) = slots[static_cast<std::size_t>(k - 1)];
        }
    }
};

}  // namespace operand_test
