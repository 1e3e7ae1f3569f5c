#pragma once
// Helpers of the instruction-check tests: the line (or program) of a case
// set up in the storage of a pipeline, the family run there with the
// pipeline's description, and words, slots, counters, records and console
// read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "instructions/instruction_pipes.h"
#include "instructions/operands/operand_test_support.h"

namespace instruction_test {

using operand_test::kPipes;
using operand_test::NameOf;
using operand_test::PerPipe;
using operand_test::Pipe;
using operand_test::Slots;

// Calls f.template operator()<Access>(desc) with the storage and the
// instruction description of the pipeline.
template <class F>
decltype(auto) WithPipe(Pipe p, F&& f)
{
    switch (p) {
        case Pipe::AP: return f.template operator()<line_access::NarrowBuffer>(instructions::kPipeAP);
        case Pipe::NA: return f.template operator()<line_access::NarrowInline>(instructions::kPipeNA);
        case Pipe::NW: return f.template operator()<line_access::WideInline>(instructions::kPipeNW);
        case Pipe::NH: return f.template operator()<line_access::CharTable>(instructions::kPipeNH);
        case Pipe::WP: break;
    }
    return f.template operator()<line_access::WideBuffer>(instructions::kPipeWP);
}

// One source line of a program: label, opcode and the four operand slots
// as line analysis leaves them (UTF-8 here).
struct SrcLine {
    std::string label;
    std::string op;
    Slots slots{};
};

// What an instruction check left on its line: its result, the first word
// and word count, the counters, and the console text per pipeline ("*"
// only asks for some text: a finding of the shared operand checks, whose
// own tests pin it).
struct Outcome {
    int result = 0;
    std::int32_t word1 = 0;
    std::int32_t kazu = 0;
    int errors = 0;
    int warnings = 0;
    PerPipe out{};
};

class InstructionTest : public operand_test::OperandTest {
protected:
    // The line of the case against `want`; the instruction families file no
    // message records of their own.
    void ExpectOutcome(Pipe p, int result, const Outcome& want)
    {
        EXPECT_EQ(result, want.result);
        EXPECT_EQ(Words().word1, want.word1);
        EXPECT_EQ(Words().kazu, want.kazu);
        EXPECT_EQ(Errors(), want.errors);
        EXPECT_EQ(Warnings(), want.warnings);
        const std::string out = Out();
        if (want.out.For(p) == "*") {
            EXPECT_FALSE(out.empty());
        } else {
            EXPECT_EQ(out, want.out.For(p));
            EXPECT_EQ(Records(), 0u);
        }
    }

    // Every case of a table (its `what`, and its `want` as an Outcome) in
    // every pipeline: run(p, case) runs the check and returns its result.
    template <class Cases, class RunCase>
    void ExpectCases(const Cases& cases, RunCase run)
    {
        for (const auto& c : cases) {
            for (const Pipe p : kPipes) {
                SCOPED_TRACE(std::string(c.what) + " in " + NameOf(p));
                const int result = run(p, c);
                ExpectOutcome(p, result, c.want);
            }
        }
    }

    // The line of the case (kLine) with its opcode and slots, and no words:
    // the records start with 0.
    void MakeOpLine(Pipe p, std::string_view op, const Slots& slots)
    {
        MakeLine(p, slots);
        WithPipe(p, [&]<class A>(const auto&) { A::SetOpcode(ctx, kLine, Of<A>(op)); });
    }

    // A program of the given lines, from line `first` on, as program `prg`
    // of the file: START on its first line, END on its last. Earlier lines
    // and programs stay empty. Counters, records and console start empty.
    void MakeProgram(Pipe p, const std::vector<SrcLine>& lines, std::int32_t first = 0, std::int32_t prg = 0)
    {
        pipe = p;
        o.checker.ResetMsgCounts();
        o.checker.ChFlag = 0;
        o.msgs.MsgListW.clear();
        capture.Clear();
        if (p == Pipe::NH) {
            FillCharTable(lines, first, prg);
        } else if (operand_test::IsWide(p)) {
            Fill<SrcDataW>(p == Pipe::WP, lines, first, prg);
        } else {
            Fill<SrcDataA>(p == Pipe::AP, lines, first, prg);
        }
    }

    // The words of any line of the case.
    line_access::LineWords WordsOf(std::int32_t line)
    {
        return WithPipe(pipe, [&]<class A>(const auto&) { return A::Words(ctx, line); });
    }
    // The word list of any line: word values only.
    std::vector<std::int32_t> WordListOf(std::int32_t line)
    {
        std::vector<std::int32_t> words;
        auto collect = [&](const auto& records) {
            for (const WordData& w : records.at(static_cast<std::size_t>(line)).vecWord) words.push_back(w.Word);
        };
        if (operand_test::IsWide(pipe)) {
            collect(o.basic.vecSrcW);
        } else {
            collect(o.basic.vecSrcA);
        }
        return words;
    }
    const std::vector<WordData>& WordRecordsOf(std::int32_t line)
    {
        return operand_test::IsWide(pipe) ? o.basic.vecSrcW.at(static_cast<std::size_t>(line)).vecWord
                                          : o.basic.vecSrcA.at(static_cast<std::size_t>(line)).vecWord;
    }
    // Slot k of any line, as UTF-8.
    std::string SlotOf(std::int32_t line, std::int32_t k)
    {
        return WithPipe(pipe, [&]<class A>(const auto&) { return U8(A::Oprnd(ctx, line, k)); });
    }

    // The address the address pass gave a line, and whether its label is
    // referenced.
    void SetAddress(std::int32_t line, std::int32_t rel, std::int32_t abs)
    {
        auto set = [&](auto& records) {
            auto& r = records.at(static_cast<std::size_t>(line));
            r.IndexInPrg = rel;
            r.LineAdr = abs;
        };
        if (operand_test::IsWide(pipe)) {
            set(o.basic.vecSrcW);
        } else {
            set(o.basic.vecSrcA);
        }
    }
    bool LabelUsed(std::int32_t line)
    {
        return operand_test::IsWide(pipe) ? o.basic.vecSrcW.at(static_cast<std::size_t>(line)).LabelUsedFlag
                                          : o.basic.vecSrcA.at(static_cast<std::size_t>(line)).LabelUsedFlag;
    }

    int Errors() const { return o.checker.ErrorKazu; }
    int Warnings() const { return o.checker.WarningKazu; }
    std::size_t Records() const { return o.msgs.MsgListW.size(); }

private:
    // The char table: the rows' cells, and program `prg` made the current one
    // of the checker (its first DC/DS row is its END row).
    void FillCharTable(const std::vector<SrcLine>& lines, std::int32_t first, std::int32_t prg)
    {
        using A = line_access::CharTable;
        o.checker.ClearPrgCS();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const auto row = first + static_cast<std::int32_t>(n);
            const SrcLine& src = lines[n];
            A::SetLabel(ctx, row, platform::Utf8ToCp932(src.label));
            A::SetOpcode(ctx, row, platform::Utf8ToCp932(src.op));
            std::string field;
            for (const auto& slot : src.slots) field += slot;
            A::SetOprnd(ctx, row, 0, platform::Utf8ToCp932(field));
            for (int k = 1; k <= 4; ++k) {
                A::SetOprnd(ctx, row, k, platform::Utf8ToCp932(src.slots[static_cast<std::size_t>(k - 1)]));
            }
        }
        const auto p = static_cast<std::size_t>(prg);
        const std::int32_t end = first + static_cast<std::int32_t>(lines.size()) - 1;
        o.checker.start_line[p] = first;
        o.checker.ret_line[p] = end;
        o.checker.end_line[p] = end;
        o.checker.StartRowCS = first;
        o.checker.RetLineCS = end;
        o.checker.EndRowCS = end;
        o.checker.PrgNrCS = prg;
        o.basic.StartLineN[p] = first;
        o.basic.EndLineN[p] = end;
        o.basic.PrgNrN = prg;
        o.basic.PrgKazuInFile = std::max(o.basic.PrgKazuInFile, prg + 1);
        o.basic.MaxLineKazuAText = std::max(o.basic.MaxLineKazuAText, end + 1);
    }

    template <class Rec>
    void Fill(bool buffers, const std::vector<SrcLine>& lines, std::int32_t first, std::int32_t prg)
    {
        auto conv = [](const std::string& utf8) -> typename Rec::Text {
            if constexpr (std::is_same_v<Rec, SrcDataW>) {
                return W(utf8);
            } else {
                return platform::Utf8ToCp932(utf8);
            }
        };
        auto& records = LinesOf<Rec>(o.basic);
        records.assign(static_cast<std::size_t>(first) + lines.size() + 1, Rec());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            Rec& r = records[static_cast<std::size_t>(first) + n];
            const SrcLine& src = lines[n];
            r.LabelText = conv(src.label);
            r.OpText = conv(src.op);
            r.PrgNrOfLine = prg;
            std::string field;
            for (const auto& s : src.slots) field += s;
            r.OprndField = conv(field);  // where an END line's operand stays
            if (buffers) {
                r.OprndComLen = conv(field).size();
                r.NewOprndComChHP("test");
                r.OprndComChH()->Set(conv(field));
                for (int k = 1; k <= 4; ++k) {
                    r.NewOprndChHP(k, static_cast<std::int64_t>(r.OprndComLen) + 25, "test");
                    r.OprndChH(k)->Set(conv(src.slots[static_cast<std::size_t>(k - 1)]));
                }
            } else {
                r.OprndComAry() = conv(field);
                for (int k = 1; k <= 4; ++k) r.OprndAry(k) = conv(src.slots[static_cast<std::size_t>(k - 1)]);
            }
        }
        auto& prgs = PrgsOf<Rec>(o.basic);
        prgs.resize(static_cast<std::size_t>(prg) + 1);
        prgs[static_cast<std::size_t>(prg)].StartLine = first;
        prgs[static_cast<std::size_t>(prg)].EndLine = first + static_cast<std::int32_t>(lines.size()) - 1;
    }
};

}  // namespace instruction_test
