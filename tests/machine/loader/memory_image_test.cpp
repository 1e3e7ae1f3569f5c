// The memory image of the wide and the narrow records, and the lines and
// labels found by address.

#include <gtest/gtest.h>

#include <vector>

#include "loader_fixture.h"
#include "machine/loader/address_index.h"
#include "machine/loader/memory_image.h"

namespace loader_test {
namespace {

// Maps each record family to its image descriptor and findings pipeline, so one typed test drives
// either family.
template <class F>
struct Family;
template <>
struct Family<WideImage> {
    static constexpr const loader::ImageDesc& kDesc = loader::kImageWide;
    static constexpr findings::Pipeline kPipe = findings::kWP;
};
template <>
struct Family<NarrowImage> {
    static constexpr const loader::ImageDesc& kDesc = loader::kImageNarrow;
    static constexpr findings::Pipeline kPipe = findings::kNA;
};

// The twelve words an IN line expands into, laid as given. Only their positions are checked.
const std::vector<int> kInWords = {0x7001, 0, 0x7002, 0, 0x1210, 40, 0x1220, 41, 0xF000, 1, 0x7120, 0x7110};

template <class F>
class ImageTest : public LoaderTest {
protected:
    // MAIN: instructions with both kinds of literal, IN, a DS 0 sharing its
    // address with the next line, a DS run and a DC of every kind; SUB
    // follows MAIN's literal pool.
    void BuildTwoPrograms()
    {
        // Place gives MAIN: START 0, LD 1-2, ADDA 3-4, IN 5-16, ST 17-18, A and LOOP both 19, X
        // 20-21, and D 22-26 (7, #FFFF, 'C', 'D', X). The comment line and END take no address.
        // The pool holds =5 at 27 and 'AB' at 28-29, so SUB's START is at 30 and its RET at 31.
        Records<F> r(o->basic);
        r.Start("MAIN");
        r.Add("", "LD", "GR1,=5").Words({0x1010, 0}).Literal(5);
        r.Add("", "ADDA", "GR1,='AB'").Words({0x2010, 0}).CharLiteral("AB");
        r.Add("", "IN", "BUF,LEN").WordRecords(12, kInWords);
        r.Add("", "ST", "GR1,X").Words({0x1110, 20});
        r.Add("A", "DS", "0").DsRun(0);
        r.Add("LOOP", "RET").Words({0x8100});
        r.Add("X", "DS", "2").DsRun(2);
        r.Add("D", "DC", "7,#FFFF,'CD',X").Dc({{"Dec", 7, ""}, {"Hex", 0xFFFF, ""}, {"CharConst", 0, "CD"}, {"Label", 20, ""}});
        r.Add("", "", "");  // a comment line
        r.End();
        r.Start("SUB");
        r.Add("", "RET").Words({0x8100});
        r.End();
        r.Place();
    }
    loader::ImageCtx Ctx() { return {o->basic, *m, Family<F>::kPipe}; }
    int Lay(int p) { return loader::LayProgram<F>(Ctx(), Family<F>::kDesc, p); }
    auto& Lines() { return F::Lines(o->basic); }
    auto& Prgs() { return F::Prgs(o->basic); }
};

using Families = ::testing::Types<WideImage, NarrowImage>;
TYPED_TEST_SUITE(ImageTest, Families);

TYPED_TEST(ImageTest, LaysProgramsLineByLineThenTheirPools)
{
    this->BuildTwoPrograms();
    // Zeroed so that the 30 read below can only come from the image.
    this->Prgs()[1].AbAdrAtStart = 0;  // the image writes it again
    platform::ScopedConsoleCapture console;
    ASSERT_EQ(this->Lay(0), loader::kImageLaid);
    ASSERT_EQ(this->Lay(1), loader::kImageLaid);
    EXPECT_EQ(console.Text(), "");
    EXPECT_EQ(this->o->basic.ErrorKazu, 0);

    // The literal operands read 27 and 28, the pool addresses that Place wrote into Word2.
    std::vector<int> expected = {0, 0x1010, 27, 0x2010, 28};
    expected.insert(expected.end(), kInWords.begin(), kInWords.end());
    const std::vector<int> rest = {0x1110, 20, 0x8100, 0, 0, 7, 0xFFFF, 'C', 'D', 20, 5, 'A', 'B', 0, 0x8100};
    expected.insert(expected.end(), rest.begin(), rest.end());
    ASSERT_EQ(expected.size(), 32u);
    for (int a = 0; a < 32; ++a) EXPECT_EQ(this->m->Memory[a], expected[static_cast<std::size_t>(a)]) << a;
    // Nothing is written beyond the 32 words of the two programs.
    EXPECT_EQ(this->m->Memory[32], 0);

    EXPECT_EQ(this->Prgs()[1].AbAdrAtStart, 30);
    auto& lines = this->Lines();
    EXPECT_EQ(lines[1].Word2, 27);
    EXPECT_EQ(lines[1].vecLiteConst[0].Adr, 27);
    EXPECT_EQ(lines[2].vecLiteConst[0].vecMozi[1].Adr, 29);
    EXPECT_EQ(lines[5].LineAdr, 19);            // A DS 0 names the next word
    EXPECT_EQ(lines[7].vecWord[0].AbAdr, 20);   // the DS run's record
    // Each DC operand gets its own address: 7 at 22, #FFFF at 23, 'CD' at 24-25 and X at 26.
    const auto& dc = lines[8].vecOprndAtDC;
    EXPECT_EQ(dc[0].Adr, 22);
    EXPECT_EQ(dc[2].Adr, 24);
    EXPECT_EQ(dc[2].vecMozi[1].Adr, 25);
    EXPECT_EQ(dc[3].Adr, 26);
}

TYPED_TEST(ImageTest, LinesAndLabelsByAddress)
{
    this->BuildTwoPrograms();
    // The index is built from the placed records only, and nothing is laid into memory.
    const loader::AddressIndex<TypeParam> index(this->o->basic);
    const std::vector<std::pair<int, int>> line_at = {
        {0, 0}, {2, 1}, {5, 3}, {16, 3}, {19, 6}, {20, 7}, {21, 7}, {26, 8},
        {27, 1}, {28, 2}, {29, 2}, {30, 11}, {31, 12}, {32, -1}, {65535, -1}, {-1, -1},
    };
    for (auto [a, line] : line_at) EXPECT_EQ(index.LineAt(a), line) << a;
    EXPECT_EQ(index.LabelsAt(0), T<TypeParam>("MAIN"));
    // Labels that share an address are joined by a space, in line order.
    EXPECT_EQ(index.LabelsAt(19), T<TypeParam>("A LOOP"));
    EXPECT_EQ(index.LabelsAt(30), T<TypeParam>("SUB"));
    EXPECT_EQ(index.LabelsAt(1), T<TypeParam>(""));
    // 6 is the length of "A LOOP". The second range leaves 19 out, so "MAIN" (4) is the longest
    // there.
    EXPECT_EQ(index.LongestLabels(0, 32), 6u);
    EXPECT_EQ(index.LongestLabels(0, 19), 4u);

    // Only the wide family fills the machine's map. This matches the link test, where narrow modes
    // leave it at -1.
    if constexpr (std::is_same_v<TypeParam, WideImage>) {
        loader::FillAdrToLine(index, *this->m);
        EXPECT_EQ(this->m->AdrToLine[19], 6);
        EXPECT_EQ(this->m->AdrToLine[29], 2);
        EXPECT_EQ(this->m->AdrToLine[32], -1);
    }
}

TYPED_TEST(ImageTest, ALabelOutOfAddressOrderNeverShowsLower)
{
    Records<TypeParam> r(this->o->basic);
    r.Start("MAIN");
    r.Add("", "LD", "GR1,X").Words({0x1010, 3});
    r.Add("X", "DC", "1").Dc({{"Dec", 1, ""}});
    r.End();
    r.Place();
    // A labelled line after them that the address pass left at address 0.
    r.Add("LATE", "");
    const loader::AddressIndex<TypeParam> index(this->o->basic);
    // Only MAIN is shown at address 0, and the late label is not joined to it.
    EXPECT_EQ(index.LabelsAt(0), T<TypeParam>("MAIN"));
    EXPECT_EQ(index.LabelsAt(3), T<TypeParam>("X"));
}

TYPED_TEST(ImageTest, AShortLineIsReportedAndTheNextLinesKeepTheirAddresses)
{
    Records<TypeParam> r(this->o->basic);
    r.Start("MAIN");
    // An IN line whose expansion stopped after four words.
    r.Add("", "IN", "BUF,LEN").WordRecords(12, {0x7001, 0, 0x7002, 0});
    // Place sets IN to 1-12 from its count, so this RET sits at 13 even though only four IN words
    // exist.
    r.Add("", "RET").Words({0x8100});
    // A DC line whose records hold more words than it counts.
    r.Add("D", "DC", "1,2").Dc({{"Dec", 1, ""}, {"Dec", 2, ""}});
    // Dc set the count to 2 from its two records. Lowering it here puts D at 14 and the next RET
    // at 15.
    this->Lines().back().word_kazu = 1;
    r.Add("", "RET").Words({0x8100});
    r.End();
    r.Place();
    platform::ScopedConsoleCapture console;
    // Both short lines are reported, not just the first. The messages count lines from one, so
    // indices 1 and 3 show as 2 and 4.
    EXPECT_EQ(this->Lay(0), loader::kImageInconsistent);
    EXPECT_EQ(console.Text(),
              "Prg. Error: line=2: 4 words of the line are laid into memory, but its word count is 12. \n"
              "Prg. Error: line=4: 2 words of the line are laid into memory, but its word count is 1. \n");
    // One error and one filed message for each inconsistent line.
    EXPECT_EQ(this->o->basic.ErrorKazu, 2);
    EXPECT_EQ(this->m->Memory[13], 0x8100);  // RET where the address pass put it
    EXPECT_EQ(this->m->Memory[14], 1);       // the DC's one word
    EXPECT_EQ(this->m->Memory[15], 0x8100);  // not the DC's second word
    EXPECT_EQ(this->o->msgs.MsgListW.size(), 2u);
}

TYPED_TEST(ImageTest, AnEmptyCharacterConstantStopsTheProgram)
{
    Records<TypeParam> r(this->o->basic);
    r.Start("MAIN");
    r.Add("", "RET").Words({0x8100});
    // A CharConst with no characters gets a word count of 0 from Dc, so D takes only the one word
    // at 2.
    r.Add("D", "DC", "1,''").Dc({{"Dec", 1, ""}, {"CharConst", 0, ""}});
    r.End();
    r.Start("SUB");
    r.End();
    r.Place();
    this->Prgs()[1].AbAdrAtStart = 0;
    // English runs first and Japanese second, so the last filed message checked below is the
    // Japanese one. The text counts lines and operands from one, while the record's MsgLine counts
    // from zero.
    for (int lang : {1, 0}) {
        this->o->basic.LangIndex = lang;
        platform::ScopedConsoleCapture console;
        EXPECT_EQ(this->Lay(0), loader::kImageEmptyCharConstant);
        EXPECT_EQ(console.Text(),
                  lang != 0 ? "Error : line 3:  Constant Nr=2: The size of the constant is zero, that is, the "
                              "character constant is empty. One or more characters must be contained in a "
                              "character constant. This instruction allocates a continuous area for the number of "
                              "characters(> 0) in the character string.(Spec. of CASL2  2.3 (4) Character "
                              "Constant）\n"
                            : "エラー： 3 行目： 2 番目の定数： の文字列定数: サイズがゼロである。文字列定数は文字数は1以上で"
                              "なければならない。文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）"
                              "文字定数） \n");
    }
    // One error for each language pass.
    EXPECT_EQ(this->o->basic.ErrorKazu, 2);
    EXPECT_EQ(this->Prgs()[1].AbAdrAtStart, 0);  // the rest of the program is not laid
    const MsgRecW& rec = this->o->msgs.MsgListW.back();
    EXPECT_EQ(rec.MsgKind, kMsgKindError);
    EXPECT_EQ(rec.MsgLine, 2);
    EXPECT_EQ(rec.MsgLines[1], u"文字列定数は文字数は1以上でなければならない。");
}

TYPED_TEST(ImageTest, AStrangeTagIsAProgramErrorAndTheNextOperandFollows)
{
    Records<TypeParam> r(this->o->basic);
    r.Start("MAIN");
    // Const is not a tag the image lays. The count is forced to 1 to match the one word Dec 2
    // lays.
    r.Add("D", "DC", "1,2").Dc({{"Const", 1, ""}, {"Dec", 2, ""}});
    this->Lines().back().word_kazu = 1;
    r.End();
    r.Place();
    platform::ScopedConsoleCapture console;
    EXPECT_EQ(this->Lay(0), loader::kImageInconsistent);
    EXPECT_EQ(console.Text(),
              "Prg. Error of else: \nConst\nline=2\na strange DataTypeStrFlag of vecOprndAtDC[0] = Const\n");
    // The unknown operand writes nothing and takes no address, so Dec 2 lands at 1, right after
    // START.
    EXPECT_EQ(this->m->Memory[1], 2);
    EXPECT_EQ(this->o->basic.ErrorKazu, 1);
    EXPECT_EQ(this->o->msgs.MsgListW.back().MsgKind, kMsgKindPrgError);
}

TEST_F(LoaderTest, OnlyTheNarrowImageTakesMoziRetuForCharacters)
{
    for (bool narrow : {false, true}) {
        o->basic.ErrorKazu = 0;
        m->Reset();
        if (narrow) {
            Records<NarrowImage> r(o->basic);
            r.Start("MAIN");
            // MoziRetu 'AB' counts two words, laid at 1 and 2.
            r.Add("D", "DC", "'AB'").Dc({{"MoziRetu", 0, "AB"}});
            r.End();
            r.Place();
            EXPECT_EQ(loader::LayProgram<NarrowImage>({o->basic, *m, findings::kNA}, loader::kImageNarrow, 0),
                      loader::kImageLaid);
            EXPECT_EQ(m->Memory[2], 'B');
        } else {
            Records<WideImage> r(o->basic);
            r.Start("MAIN");
            r.Add("D", "DC", "'AB'").Dc({{"MoziRetu", 0, "AB"}});
            r.End();
            r.Place();
            platform::ScopedConsoleCapture console;
            // The wide image reports the tag as inconsistent and writes nothing at D's address.
            EXPECT_EQ(loader::LayProgram<WideImage>({o->basic, *m, findings::kWP}, loader::kImageWide, 0),
                      loader::kImageInconsistent);
            EXPECT_EQ(m->Memory[1], 0);
        }
    }
}

TEST_F(LoaderTest, TheNarrowStoreKeepsADifferentWord)
{
    platform::ScopedConsoleCapture console;
    // A word that still holds 0 takes the new value.
    EXPECT_EQ(loader::StoreRefusingChanges(*m, 3, 7), 0);
    // 0x10007 matches the stored 7 in its low 16 bits, so the store is accepted and keeps the full
    // value.
    EXPECT_EQ(loader::StoreRefusingChanges(*m, 3, 0x10007), 0);  // the same low 16 bits
    EXPECT_EQ(m->Memory[3], 0x10007);
    // A different low half is refused and memory keeps the old word. This is the only refusal here
    // that prints.
    EXPECT_EQ(loader::StoreRefusingChanges(*m, 3, 0x2A), -1);
    EXPECT_EQ(m->Memory[3], 0x10007);
    // An address one past memory is refused without output, as the console text below shows.
    EXPECT_EQ(loader::StoreRefusingChanges(*m, Tcomet2::kMemorySize, 1), -1);
    EXPECT_EQ(console.Text(), "(adr, Mry[adr], iVal)=(3, 0X10007, 0X002A) 2BAC3F64 at SetMemoryNA();\n");

    // Laying a program twice without a reset stores the same words again;
    // a word laid over a different one fails the image.
    Records<NarrowImage> r(o->basic);
    r.Start("MAIN");
    r.Add("", "RET").Words({0x8100});
    r.End();
    r.Place();
    const loader::ImageCtx ctx{o->basic, *m, findings::kNA};
    console.Clear();
    // A second lay over the same words is accepted, so no reset is needed between the two.
    EXPECT_EQ(loader::LayProgram<NarrowImage>(ctx, loader::kImageNarrow, 0), loader::kImageLaid);
    EXPECT_EQ(loader::LayProgram<NarrowImage>(ctx, loader::kImageNarrow, 0), loader::kImageLaid);
    m->Memory[1] = 0x8800;
    // 0x8800 now sits where RET's 0x8100 goes, so the lay fails.
    EXPECT_EQ(loader::LayProgram<NarrowImage>(ctx, loader::kImageNarrow, 0), loader::kImageInconsistent);
    EXPECT_EQ(console.Text(), "(adr, Mry[adr], iVal)=(1, 0X8800, 0X8100) 2BAC3F64 at SetMemoryNA();\n");
    // The direct refusals and the failed lay together leave the count at one.
    EXPECT_EQ(o->basic.ErrorKazu, 1);
}

}  // namespace
}  // namespace loader_test
