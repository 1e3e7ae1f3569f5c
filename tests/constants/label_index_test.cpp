// The label index answers every name lookup as the walk over the lines and
// programs does: the same target, address and marks, for first matches,
// twins, program names, names that are both, and programs whose END lies
// past the records.
#include "constants/adr_names.h"
#include "constants/label_index.h"

#include <vector>

#include "constants_test_support.h"
#include "members.h"

namespace {

using constants::NameTarget;
using constants_test::ConstantsTest;
using constants_test::ForEachStorage;

// What one lookup did: its target and every mark it left.
struct Outcome {
    NameTarget::Kind kind;
    std::int32_t address;
    std::vector<bool> used;    // per line
    std::vector<bool> called;  // per program
    bool operator==(const Outcome&) const = default;
};

class LabelIndexTest : public ConstantsTest {
protected:
    // MAIN (lines 0-6) has LOOP twice and a label SUB that is also the
    // second program's name; SUB (7-9) has LOOP; TAIL (10-) ends past the
    // records. Every line has its own address.
    void SetUp() override
    {
        ConstantsTest::SetUp();
        Lines({{"MAIN", "START", "", 1},
               {"LOOP", "LD", "GR1,X", 2},
               {"X", "DC", "5", 1},
               {"LOOP", "NOP", "", 1},
               {"SUB", "NOP", "", 1},
               {"", "RET", "", 1},
               {"END", "END", "", 0},
               {"SUB", "START", "", 1},
               {"LOOP", "RET", "", 1},
               {"", "END", "", 0},
               {"TAIL", "START", "", 1},
               {"T1", "RET", "", 1}});
        for (std::size_t i = 0; i < basic_.vecSrcW.size(); ++i) {
            basic_.vecSrcW[i].LineAdr = basic_.vecSrcA[i].LineAdr = static_cast<std::int32_t>(100 + i);
        }
        ClearPrgs();
        Prg(0, 6, "MAIN");
        Prg(7, 9, "SUB", 40);
        Prg(10, 20, "TAIL", 60);
    }

    template <class A>
    Outcome Lookup(std::int32_t line, std::string_view ascii)
    {
        for (auto& rec : LinesOf<typename A::Record>(basic_)) rec.LabelUsedFlag = false;
        for (auto& prg : PrgsOf<typename A::Record>(basic_)) prg.CalledFlag = false;
        const typename A::Text name(ascii.begin(), ascii.end());
        const NameTarget t = constants::ResolveAdrName<A>(Ctx(), line, name);
        Outcome o{t.kind, t.address, {}, {}};
        for (const auto& rec : LinesOf<typename A::Record>(basic_)) o.used.push_back(rec.LabelUsedFlag);
        for (const auto& prg : PrgsOf<typename A::Record>(basic_)) o.called.push_back(prg.CalledFlag);
        return o;
    }
};

TEST_F(LabelIndexTest, AnswersAsTheWalk)
{
    const struct {
        std::int32_t line;
        const char* name;
        NameTarget::Kind kind;
        std::int32_t address;
    } cases[] = {
        {1, "LOOP", NameTarget::Kind::kLabel, 101},    // the first of two
        {1, "X", NameTarget::Kind::kLabel, 102},
        {1, "MAIN", NameTarget::Kind::kLabel, 100},    // the own program: its START line
        {1, "SUB", NameTarget::Kind::kProgram, 40},    // a program before a label
        {1, "END", NameTarget::Kind::kNone, 0},        // the END line is not searched
        {1, "T1", NameTarget::Kind::kNone, 0},         // another program's label
        {1, "", NameTarget::Kind::kNone, 0},
        {1, "LOO", NameTarget::Kind::kNone, 0},
        {8, "LOOP", NameTarget::Kind::kLabel, 108},
        {8, "SUB", NameTarget::Kind::kLabel, 107},
        {8, "MAIN", NameTarget::Kind::kProgram, 0},
        {11, "T1", NameTarget::Kind::kLabel, 111},     // END past the records
        {11, "TAIL", NameTarget::Kind::kLabel, 110},
        {11, "X", NameTarget::Kind::kNone, 0},
    };
    ForEachStorage([&]<class A>(int, const char* column) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(column) + " line " + std::to_string(c.line) + " " + c.name);
            const Outcome walked = Lookup<A>(c.line, c.name);
            EXPECT_EQ(walked.kind, c.kind);
            EXPECT_EQ(walked.address, c.address);
            const constants::ScopedLabelIndex<A> index(Ctx());
            // Twice: the second lookup is answered by the built index.
            EXPECT_EQ(Lookup<A>(c.line, c.name), walked);
            EXPECT_EQ(Lookup<A>(c.line, c.name), walked);
        }
    });
}

TEST_F(LabelIndexTest, ServesOnlyItsRecordsAndItsScope)
{
    using A = line_access::WideInline;
    TBasicData other;
    {
        const constants::ScopedLabelIndex<A> index(Ctx());
        EXPECT_NE(constants::ScopedLabelIndex<A>::Active(Ctx()), nullptr);
        EXPECT_EQ(constants::ScopedLabelIndex<A>::Active({other, checker_}), nullptr);
        EXPECT_EQ(constants::ScopedLabelIndex<line_access::WideBuffer>::Active(Ctx()), nullptr);
    }
    EXPECT_EQ(constants::ScopedLabelIndex<A>::Active(Ctx()), nullptr);
    // A label written after a scope closed is found by the next lookup.
    basic_.vecSrcW[5].LabelText = u"LATE";
    EXPECT_EQ(Lookup<A>(1, "LATE").address, 105);
}

}  // namespace
