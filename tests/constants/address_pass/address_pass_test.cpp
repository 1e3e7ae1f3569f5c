// The address pass through its four members: addresses, word counts, word
// lists, the literal pool, forward references after the second run, program
// records and the size limit.
#include "constants/address_pass/address_pass.h"

#include "constants/constants_test_support.h"
#include "constants/members.h"

namespace {

using constants_test::ConstantsTest;
using constants_test::ForEachStorage;
using constants_test::LineSpec;

// Indexed by the member number that ForEachStorage passes to each test body, so member 0 runs
// kAddressPassNA, 1 kAddressPassAP, 2 kAddressPassNW and 3 kAddressPassWP.
const constants::AddressPassDesc* const kPasses[] = {&constants::kAddressPassNA, &constants::kAddressPassAP,
                                                     &constants::kAddressPassNW, &constants::kAddressPassWP};

// One source line for Source: the line spec plus the first word the instruction checks would have
// left on it. Lines without an instruction word keep 0.
struct Src {
    LineSpec line;
    int word1 = 0;
};

class AddressPassTest : public ConstantsTest {
protected:
    // The lines as the instruction checks leave them, in both families. The
    // programs are given by their START and END lines.
    void Source(const std::vector<Src>& src, const std::vector<std::pair<int, int>>& prgs)
    {
        std::vector<LineSpec> specs;
        for (const Src& s : src) specs.push_back(s.line);
        Lines(specs);
        // Both storage families get the same first word, so each Access variant sees the same
        // input.
        for (std::size_t i = 0; i < src.size(); ++i) basic_.vecSrcW[i].Word1 = basic_.vecSrcA[i].Word1 = src[i].word1;
        ClearPrgs();
        // Each program is named by the label of its START line. ClearPrgs runs first, so a second
        // Source call in one test replaces the earlier programs instead of adding to them.
        for (const auto& [start, end] : prgs) Prg(start, end, specs[static_cast<std::size_t>(start)].label);
        Reset();
    }

    // Runs the pass over every program in order, stops at the first non-zero result and returns
    // it. With no programs it returns 0. The program count is read from the W family for both
    // families.
    template <class Access>
    int PassAll(std::size_t member)
    {
        int r = 0;
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(basic_.vecPrgW.size()); ++p) {
            r = constants::AddressPass<Access>(Ctx(), *kPasses[member], p);
            if (r != 0) break;
        }
        return r;
    }

    // Returns (IndexInPrg, LineAdr) of one line. A line the pass never laid keeps (0,0), as the
    // refused-operand test shows.
    template <class Access>
    std::pair<int, int> Place(std::size_t line)
    {
        const auto& rec = LineOf<Access>(line);
        return {rec.IndexInPrg, rec.LineAdr};
    }
};

TEST_F(AddressPassTest, LinesGetTheirPlacesAndForwardLabelsResolveInTheSecondRun)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "", 1}},
                {{"", "LD", "GR1,X", 2}, 0x1010},
                {{"", "DS", "2", 2}},
                {{"X", "DC", "5", 1}},
                {{"", "RET", "", 1}},
                {{"", "END", "", 0}},
                {{"NEXT", "START", "", 1}},
                {{"", "RET", "", 1}},
                {{"", "END", "", 0}}},
               {{0, 5}, {6, 8}});
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(LineOf<Access>(1).Word2, 0);  // X has no address yet
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(checker_.ErrorKazu, 0);
        // START takes 0, LD 1–2, DS 2 takes 3–4, X's DC 5 and RET 6. END lays no word.
        const std::pair<int, int> places[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 6}};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Place<Access>(i), places[i]) << i;
        const auto& ld = LineOf<Access>(1);
        EXPECT_EQ(ld.Word2, 5);
        ASSERT_EQ(ld.vecWord.size(), 2u);
        EXPECT_EQ(ld.vecWord[0].Word, 0x1010);
        EXPECT_EQ(ld.vecWord[1].Word, 5);
        EXPECT_EQ(ld.vecWord[1].AbAdr, 2);
        const auto& ds = LineOf<Access>(2).vecWord;
        ASSERT_EQ(ds.size(), 1u);
        EXPECT_EQ(ds[0].WordTag, "An operand of DS: Nr.0");
        EXPECT_EQ(ds[0].RunKazu, 2);
        EXPECT_EQ(ds[0].AbAdr, 3);
        EXPECT_EQ(ds[0].SrcLine, 2);
        EXPECT_EQ(LineOf<Access>(0).vecWord.at(0).WordTag, "START");
        EXPECT_EQ(LineOf<Access>(4).vecWord.at(0).Word, 0x8100);
        EXPECT_EQ(LineOf<Access>(4).vecWord.at(0).WordTag, "RET");
        // Seven words, 0..6. With no literals the pool would start at 7, right after RET, and the
        // next program starts there too.
        const auto& prg = PrgOf<Access>(0);
        EXPECT_EQ(prg.PrgWordKazu, 7);
        EXPECT_EQ(prg.PrgEndAdr, 6);
        EXPECT_EQ(prg.LiteAdrAtStart, 7);
        EXPECT_EQ(PrgOf<Access>(1).AbAdrAtStart, 7);
        // NEXT's RET is word 1 of its program, at 7 + 1 = 8. The reservation of 9 words covers
        // both programs.
        EXPECT_EQ(Place<Access>(7), std::make_pair(1, 8));
        EXPECT_EQ(basic_.ReservedMrySize, 9);
    });
}

TEST_F(AddressPassTest, TheLiteralPoolFollowsTheLastLine)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "", 1}},
                {{"", "LD", "GR1,=#0010", 2}, 0x1010},
                {{"", "ADDA", "GR1,='AB'", 2}, 0x2010},
                {{"", "LD", "GR2,=1", 2}, 0x1020},
                {{"", "LD", "GR3,=1", 2}, 0x1030},
                {{"", "RET", "", 1}},
                {{"", "END", "", 0}}},
               {{0, 6}});
        // Running twice checks that the second run lays the same pool again rather than appending
        // to the first one.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(PassAll<Access>(member), 0);
            EXPECT_EQ(checker_.ErrorKazu, 0);
            // START takes 0, the four two-word instructions 1–8 and RET 9. The pool starts at 10:
            // #0010 at 10, 'AB' at 11–12, and each =1 on its own word at 13 and 14.
            EXPECT_EQ(Place<Access>(5), std::make_pair(9, 9));
            EXPECT_EQ(PrgOf<Access>(0).LiteAdrAtStart, 10);
            EXPECT_EQ(LineOf<Access>(1).Word2, 10);
            EXPECT_EQ(LineOf<Access>(1).vecLiteConst.at(0).Adr, 10);
            EXPECT_EQ(LineOf<Access>(2).Word2, 11);
            const auto& chars = LineOf<Access>(2).vecLiteConst.at(0).vecMozi;
            ASSERT_EQ(chars.size(), 2u);
            EXPECT_EQ(chars[0].Adr, 11);
            EXPECT_EQ(chars[1].Adr, 12);
            // Equal literals are not merged.
            EXPECT_EQ(LineOf<Access>(3).Word2, 13);
            EXPECT_EQ(LineOf<Access>(4).Word2, 14);
            EXPECT_EQ(LineOf<Access>(4).vecWord.at(1).Word, 14);
            // PrgWordKazu includes the pool (0..14, 15 words), and PrgEndAdr is the last pool
            // word.
            EXPECT_EQ(PrgOf<Access>(0).PrgWordKazu, 15);
            EXPECT_EQ(PrgOf<Access>(0).PrgEndAdr, 14);
            EXPECT_EQ(basic_.ReservedMrySize, 15);
        }
    });
}

TEST_F(AddressPassTest, LinesWithoutWordsAndRefusedOperandsTakeNoPlace)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "", 1}},
                {{"", "", "", 0}},
                {{"L", "", "", 0}},
                {{"E", "DS", "0", 0}},
                {{"", "LD", "GR1,NOWHERE", 2}, 0x1010},
                {{"", "NOP", "", 1}},
                {{"", "END", "", 0}}},
               {{0, 6}});
        EXPECT_EQ(PassAll<Access>(member), 0);
        // The single error is the undefined NOWHERE.
        EXPECT_EQ(checker_.ErrorKazu, 1);
        // DS 0 gets the place of the next word but lays none. NOP then gets the same place, 1,
        // because the refused LD stays at (0,0) and takes nothing.
        EXPECT_EQ(Place<Access>(3), std::make_pair(1, 1));
        EXPECT_TRUE(LineOf<Access>(3).vecWord.empty());
        EXPECT_EQ(Place<Access>(4), std::make_pair(0, 0));
        EXPECT_EQ(Place<Access>(5), std::make_pair(1, 1));
        EXPECT_EQ(LineOf<Access>(5).vecWord.at(0).WordTag, "NOP");
        EXPECT_EQ(PrgOf<Access>(0).PrgWordKazu, 2);
    });
}

TEST_F(AddressPassTest, MacrosAreLaidWordByWord)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "", 1}},
                {{"", "DS", "9", 9}},
                {{"", "RPUSH", "", 14}},
                {{"", "RPOP", "", 7}},
                {{"", "IN", "A,B", 12}},
                {{"A", "DS", "1", 1}},
                {{"B", "DS", "1", 1}},
                {{"", "END", "", 0}}},
               {{0, 7}});
        // The IN expansion's twelve words, as the instruction checks leave them.
        LineOf<Access>(4).vecWord.assign(12, WordData{});
        // DS 9 fills 1–9. RPUSH's 14 words then run 10–23, RPOP's seven 24–30, the twelve IN words
        // 31–42, and A lands at 43.
        EXPECT_EQ(PassAll<Access>(member), 0);
        const auto& push = LineOf<Access>(2).vecWord;
        ASSERT_EQ(push.size(), 14u);
        EXPECT_EQ(push[0].Word, 0x7001);
        EXPECT_EQ(push[1].Word, 0);
        EXPECT_EQ(push[12].Word, 0x7007);
        EXPECT_EQ(push[0].AbAdr, 10);
        EXPECT_EQ(push[13].AbAdr, 23);
        const auto& pop = LineOf<Access>(3).vecWord;
        ASSERT_EQ(pop.size(), 7u);
        EXPECT_EQ(pop[0].Word, 0x7170);
        EXPECT_EQ(pop[6].Word, 0x7110);
        EXPECT_EQ(pop[0].AbAdr, 24);
        EXPECT_EQ(pop[6].WordTag, "A part of of RPOP");
        const auto& in = LineOf<Access>(4).vecWord;
        ASSERT_GE(in.size(), 1u);
        for (std::size_t k = 0; k < in.size(); ++k) EXPECT_EQ(in[k].AbAdr, 31 + static_cast<int>(k));
        EXPECT_EQ(Place<Access>(5), std::make_pair(43, 43));
    });
}

TEST_F(AddressPassTest, StartOperandNamesALineFurtherDown)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        if (member < 2) return;  // the narrow START operand check comes with the narrow front half
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "LOOP", 2}}, {{"", "NOP", "", 1}}, {{"LOOP", "RET", "", 1}}, {{"", "END", "", 0}}},
               {{0, 3}});
        // Both operand string forms of the START line name LOOP, whichever form the pass reads.
        basic_.vecSrcW[0].OprndStrN(1) = basic_.vecSrcW[0].OprndStrP(1) = u"LOOP";
        // LOOP lies below START, so two runs are needed. Afterwards START's second word holds
        // LOOP's address: START takes 0–1, NOP 2 and LOOP 3.
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(PassAll<Access>(member), 0);
        const auto& start = LineOf<Access>(0);
        EXPECT_EQ(start.vecWord.at(0).Word, 0x6400);
        EXPECT_EQ(start.vecWord.at(1).Word, 3);
        EXPECT_EQ(Place<Access>(2), std::make_pair(3, 3));
    });
}

TEST_F(AddressPassTest, AnUnknownOpcodeStopsThePass)
{
    // Row 0 is expected under language 1 and row 1 under language 0. Member 3's text breaks lines
    // differently in the second language.
    const char* texts[2][4] = {
        {"Error : line 2:  \"EXIT\"  is not an op code defined in casl2. \n",
         "Error : line 2:  \"EXIT\"  is not an op code defined in casl2. \n",
         "Error : line 2:  \"EXIT\"  is not an op code defined in casl2. \n",
         "Error : line 2:  \"EXIT\"  is not an op code defined in casl2. \n"},
        {"エラー： 2 行目：  \"EXIT\"  に該当する命令がない。word_kazu[1]=1\n",
         "エラー： 2 行目：  \"EXIT\"  に該当する命令がない。word_kazu[1]=1\n",
         "エラー： 2 行目：  \"EXIT\"  に該当する命令がない。word_kazu[1]=1\n",
         "エラー： 2 行目： \n \"EXIT\"  に該当する命令がない。\nword_kazu[1]=1\n"},
    };
    for (const int lang : {1, 0}) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(name);
            Lang(lang);
            Source({{{"PRG", "START", "", 1}}, {{"", "EXIT", "", 1}}, {{"", "END", "", 0}}, {{"N", "START", "", 1}},
                    {{"", "END", "", 0}}},
                   {{0, 2}, {3, 4}});
            // A marker value. It stays 99 only if the pass stops before it sets where the next
            // program starts.
            PrgOf<Access>(1).AbAdrAtStart = 99;
            EXPECT_EQ(constants::AddressPass<Access>(Ctx(), *kPasses[member], 0), -1);
            EXPECT_EQ(checker_.ErrorKazu, 1);
            EXPECT_EQ(Out(), texts[lang == 1 ? 0 : 1][member]);
            EXPECT_EQ(PrgOf<Access>(0).PrgWordKazu, 0);
            EXPECT_EQ(PrgOf<Access>(1).AbAdrAtStart, 99);
            // Only member 3 also records the message in MsgListW.
            EXPECT_EQ(msgs_.MsgListW.size(), member == 3 ? 1u : 0u);
        });
    }
}

TEST_F(AddressPassTest, ThreeProgramsFollowOneAnother)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"A", "START", "", 1}}, {{"", "LD", "GR1,=5", 2}, 0x1010}, {{"", "END", "", 0}},
                {{"B", "START", "", 1}}, {{"", "DS", "3", 3}}, {{"", "END", "", 0}},
                {{"C", "START", "", 1}}, {{"", "RET", "", 1}}, {{"", "END", "", 0}}},
               {{0, 2}, {3, 5}, {6, 8}});
        // A: START 0, LD 1–2, the =5 literal at 3. B from 4: START 4, DS 5–7. C from 8: START 8,
        // RET 9. That gives 10 reserved words.
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(PrgOf<Access>(1).AbAdrAtStart, 4);
        EXPECT_EQ(PrgOf<Access>(2).AbAdrAtStart, 8);
        EXPECT_EQ(PrgOf<Access>(2).PrgEndAdr, 9);
        EXPECT_EQ(basic_.ReservedMrySize, 10);
    });
}

// The pass lays no word past the limit, but the error names every word the
// program needs (the RET behind the second DS too).
TEST_F(AddressPassTest, TheSizeErrorStopsLayingButCountsEveryWord)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Source({{{"PRG", "START", "", 1}}, {{"", "DS", "65000", 65000}}, {{"", "DS", "65000", 65000}},
                {{"", "RET", "", 1}}, {{"", "END", "", 0}}},
               {{0, 4}});
        // 1 + 65000 + 65000 + 1 = 130002 words. Only members 0 and 1 print the middle sentence.
        EXPECT_EQ(PassAll<Access>(member), -1);
        EXPECT_EQ(basic_.ErrorKazu, 1);
        EXPECT_EQ(Out(), std::string("Error : : Your program needs 130002 words in memory. \n") +
                             (member < 2 ? "The comet2 is a 16-bit machine. So it has 65536 words in all. \n" : "") +
                             "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n");
        EXPECT_EQ(LineOf<Access>(3).LineAdr, 0);  // never reached
        EXPECT_EQ(msgs_.MsgListW.size(), 1u);
        // 65035 words fit; one more does not.
        Source({{{"PRG", "START", "", 1}}, {{"", "DS", "65034", 65034}}, {{"", "END", "", 0}}}, {{0, 2}});
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(basic_.ReservedMrySize, 65035);
        Source({{{"PRG", "START", "", 1}}, {{"", "DS", "65035", 65035}}, {{"", "END", "", 0}}}, {{0, 2}});
        EXPECT_EQ(PassAll<Access>(member), -1);
        EXPECT_NE(Out().find("Your program needs 65036 words in memory. \nThe comet2 is a 16-bit machine. "
                             "So it has 65536 words in all. \nMore than 65035 words"),
                  std::string::npos);
    });
}

TEST_F(AddressPassTest, MoreThanOneLiteralIsAProgramError)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        // A line whose operand is no literal keeps the records it holds.
        Source({{{"PRG", "START", "", 1}}, {{"", "LD", "GR1,PRG", 2}, 0x1010}, {{"", "END", "", 0}}}, {{0, 2}});
        // Two literal records are placed on an LD whose operand, PRG, is no literal.
        LineOf<Access>(1).vecLiteConst.resize(2);
        // The pass reports the program error and counts it, but still returns 0. One pool word is
        // laid at 3, after START 0 and LD 1–2, so the program has 4 words and Word2 is 3.
        EXPECT_EQ(PassAll<Access>(member), 0);
        EXPECT_EQ(checker_.ErrorKazu, 1);
        EXPECT_NE(Out().find("Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1."), std::string::npos);
        EXPECT_EQ(PrgOf<Access>(0).PrgWordKazu, 4);
        EXPECT_EQ(LineOf<Access>(1).Word2, 3);
    });
}

}  // namespace
