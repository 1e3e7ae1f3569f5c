// The address-first instructions and POP in the four record pipelines:
// their words, the SVC warning, and what a line keeps after a finding.

#include "instructions/address_first.h"

#include "instruction_test_support.h"
#include "model/opcode_table.h"

namespace {

using casl::Op;
using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::Outcome;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::Slots;
using instruction_test::WithPipe;

class AddressFirst : public instruction_test::InstructionTest {
protected:
    // As line analysis leaves it, the line has its words counted (POP one,
    // the others two), unless the case says otherwise.
    int Run(Pipe p, Op op, const Slots& slots, std::int32_t preset_kazu = -1)
    {
        MakeOpLine(p, casl::Info(op).name, slots);
        SetWords({0, 0, preset_kazu >= 0 ? preset_kazu : op == Op::POP ? 1 : 2});
        return WithPipe(p, [&]<class A>(const auto& d) {
            return op == Op::POP ? instructions::CheckPop<A>(ctx, d, kLine)
                                 : instructions::CheckAddressFirst<A>(ctx, d, kLine, op);
        });
    }
};

#define SVC_WARNING_AP \
    "Warning : line 5: Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 expanded " \
    "in Macro IN and OUT instructions does not cause this problem. There is not any exact definition about SVC in the " \
    "casl2 specification at present. "
constexpr const char* kSvcWarningAP = SVC_WARNING_AP;
#define SVC_WARNING_NH \
    "Warning : line 5: Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 expanded " \
    "in Macro IN and OUT instructions does not cause this problem. There is not any fine definition about SVC in the " \
    "casl2 specification at present. "
constexpr const char* kSvcWarningNW =
    "Warning : line 5: \nDo not write SVC 1 in the source code, \nor the comet2 will run out of control. \nSVC 1 "
    "expanded by Macro IN and OUT does not cause this problem. A fine definition about SVC does not exist in the "
    "Spec. of CASL2 at present. \n";
constexpr const char* kSvcWarningWP =
    "Warning : line 5: Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 in Macro "
    "IN and OUT does not cause this problem. There does not exist any exact definition about SVC in the Spec. of "
    "CASL2 at present. ";

TEST_F(AddressFirst, LinesAndFindings)
{
    const struct {
        const char* what;
        Op op;
        Slots slots;
        Outcome want;
    } cases[] = {
        {"JUMP LBL", Op::JUMP, {"LBL", "", "", ""}, 0, 0x6400, 2, 0, 0, {}},
        {"JZE LBL,GR2", Op::JZE, {"LBL,", "GR2", "", ""}, 0, 0x6302, 2, 0, 0, {}},
        {"JPL LBL", Op::JPL, {"LBL", "", "", ""}, 0, 0x6500, 2, 0, 0, {}},
        {"JMI LBL", Op::JMI, {"LBL", "", "", ""}, 0, 0x6100, 2, 0, 0, {}},
        {"JNZ LBL,GR1", Op::JNZ, {"LBL,", "GR1", "", ""}, 0, 0x6201, 2, 0, 0, {}},
        {"JOV LBL,GR7", Op::JOV, {"LBL,", "GR7", "", ""}, 0, 0x6607, 2, 0, 0, {}},
        {"PUSH 0,GR1", Op::PUSH, {"0,", "GR1", "", ""}, 0, 0x7001, 2, 0, 0, {}},
        {"CALL SUB", Op::CALL, {"SUB", "", "", ""}, 0, 0x8000, 2, 0, 0, {}},
        {"POP GR7", Op::POP, {"GR7", "", "", ""}, 0, 0x7170, 1, 0, 0, {}},
        // Every SVC line is warned about, whatever its address; only the
        // wide English warning ends its line.
        {"SVC 1", Op::SVC, {"1", "", "", ""}, 0, 0xF000, 2, 0, 1,
         {.all = kSvcWarningAP, .nw = kSvcWarningNW, .wp = kSvcWarningWP, .nh = SVC_WARNING_NH}},
        {"SVC 2,GR0", Op::SVC, {"2,", "GR0", "", ""}, 1, 0xF000, 2, 1, 1,
         {.all = SVC_WARNING_AP "Error : line 5: GR0 cannnot be used as an index register. \n",
          .nw = "*", .wp = "*", .nh = SVC_WARNING_NH "Error : line 5: GR0 cannnot be used as an index register. \n"}},
        // A register where an address is due: two errors, no word.
        {"JUMP GR1", Op::JUMP, {"GR1", "", "", ""}, 2, 0, 2, 2, 0, {.all = "*"}},
        {"JUMP GR1X: an address", Op::JUMP, {"GR1X", "", "", ""}, 0, 0x6400, 2, 0, 0, {}},
        {"CALL without operand", Op::CALL, {}, 1, 0, 2, 1, 0, {.all = "*"}},
        // POP's register with a comma: a warning, and the comma goes.
        {"POP GR1,", Op::POP, {"GR1,", "", "", ""}, 0, 0x7110, 1, 0, 1, {.all = "*"}},
        {"POP GR8", Op::POP, {"GR8", "", "", ""}, 1, 0x7100, 1, 1, 0, {.all = "*"}},
    };
    ExpectCases(cases, [this](Pipe p, const auto& c) { return Run(p, c.op, c.slots); });
}

// POP leaves its register alone in slot 1; "WP" rewrites the slot copies too.
TEST_F(AddressFirst, PopCutsItsOperandsAndResetsTheSecondWord)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeOpLine(p, "POP", {"GR3,", "X", "Y", "Z"});
        SetWords({0, 0x1234, 1});
        if (p == Pipe::WP) o.basic.vecSrcW[kLine].OprndStrP(2) = u"X";
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::CheckPop<A>(ctx, d, kLine); }), 0);
        EXPECT_EQ(Words().word1, 0x7130);
        EXPECT_EQ(Words().word2, 0);
        EXPECT_EQ(Slot(1), "GR3");
        EXPECT_EQ(Slot(2) + Slot(3) + Slot(4), "");
        if (p == Pipe::WP) {
            EXPECT_EQ(o.basic.vecSrcW[kLine].OprndStrP(1), u"GR3");
            EXPECT_EQ(o.basic.vecSrcW[kLine].OprndStrP(2), u"");
        }
    }
}

// After an error counted earlier, a clean line gets only its first-operand
// check: JUMP keeps first word 0, POP its bare code.
TEST_F(AddressFirst, StopsAfterAnEarlierError)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        for (const auto& [op, slots, word1] : {std::tuple{Op::JUMP, Slots{"LBL,", "GR9", "", ""}, 0},
                                               std::tuple{Op::POP, Slots{"GR1", "", "", ""}, 0x7100}}) {
            MakeOpLine(p, casl::Info(op).name, slots);
            o.checker.ErrorKazu = 1;
            SetWords({0x5555, 0, 2});
            const int result = WithPipe(p, [&]<class A>(const auto& d) {
                return op == Op::POP ? instructions::CheckPop<A>(ctx, d, kLine)
                                     : instructions::CheckAddressFirst<A>(ctx, d, kLine, op);
            });
            EXPECT_EQ(result, 1);
            EXPECT_EQ(Words().word1, word1);
            EXPECT_EQ(Out(), "");
        }
    }
}

// A line whose address check refused the operand keeps no two words only
// where nothing counted them before (not the record pipelines, whose line
// analysis counts them): then the instruction's notice follows at once.
TEST_F(AddressFirst, NoticeWhenTheWordCountIsMissing)
{
    const struct {
        Op op;
        const char* notice;
    } cases[] = {
        {Op::JZE, "some error about word_kazu[i]; in jze1(i)."},
        {Op::JMI, "some error about word_kazu[i]; !"},
        {Op::PUSH, "Some error about word_kazu[i]; !\n"},
        {Op::CALL, "some error about word_kazu[i]. "},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(casl::Info(c.op).name) + " in " + NameOf(p));
            Run(p, c.op, {"LBL", "X", "", ""}, 2);
            const std::string preset = Out();
            EXPECT_EQ(preset.find("word_kazu"), std::string::npos);
            Run(p, c.op, {"LBL", "X", "", ""}, 0);
            const std::string bare = Out();
            EXPECT_NE(bare.find(c.notice), std::string::npos) << bare;
        }
    }
}

// The missing-address explanation names the instruction; JMI's English
// name differs between the narrow and the wide pipelines.
TEST_F(AddressFirst, JmiNameOfThePipeline)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        Run(p, Op::JMI, {});
        const std::string out = Out();
        const bool wide = operand_test::IsWide(p);
        EXPECT_NE(out.find(wide ? "Jump on Minus JMI" : "Jump on MinusJMI"), std::string::npos) << out;
    }
}

TEST_F(AddressFirst, JapaneseSvcWarning)
{
    Lang(0);
    for (const Pipe p : kPipes) {
        Run(p, Op::SVC, {"1", "", "", ""});
        EXPECT_EQ(Out(), "警告： 5 行目：  ソースコードに直接 SVC 命令を記述しないでください。SVC 1 の場合、COMET2 は暴走します。 "
                         "（将来のバージョンで修正します。）マクロ命令 IN, OUT の中で使われる SVC1, SVC2 については"
                         "問題はおこりません。COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。");
    }
}

}  // namespace
