/*
 * Typed tests run the same checks over five storages of a source line: wide and narrow records,
 * each with inline arrays or allocated buffers, and the checker's char table. Storage<A>::Fill
 * writes one line, label "L", opcode "ST" and operands "GR1,ADR,GR2", at index 1 of whichever
 * storage A reads. The fixture owns a TBasicData and a TCorrectScode and binds them in one Ctx.
 * Each accessor reads and writes through that Ctx. Most tests call Fill before their first read;
 * the program test starts from empty storage. RecordAccessTest keeps only the four record
 * storages, for fields the char table has no place for.
 */
#include "model/line_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// A line with "ST GR1,ADR,GR2" split, in each storage.
template <class A>
struct Storage;

// Builds two records, so index 1 is a real line and index 0 stays default. With buffers, four
// operand stores of 30 characters are made. Slot 4 gets a store but no text, and the tests expect
// it to read as not present.
template <class Rec>
void FillRecord(TBasicData& b, bool buffers)
{
    using Text = typename Rec::Text;
    auto& lines = LinesOf<Rec>(b);
    lines.assign(2, Rec());
    Rec& r = lines[1];
    r.LabelText = Text{'L'};
    r.OpText = Text{'S', 'T'};
    const Text field{'G', 'R', '1', ',', 'A', 'D', 'R', ',', 'G', 'R', '2'};
    const Text s1{'G', 'R', '1', ','}, s2{'A', 'D', 'R', ','}, s3{'G', 'R', '2'};
    if (buffers) {
        // The whole operand field is 11 characters, and that length is set before the combined
        // store is created.
        r.OprndComLen = field.size();
        r.NewOprndComChHP("test");
        r.OprndComChH()->Set(field);
        for (int k = 1; k <= 4; ++k) r.NewOprndChHP(k, 30, "test");
        r.OprndChH(1)->Set(s1);
        r.OprndChH(2)->Set(s2);
        r.OprndChH(3)->Set(s3);
    } else {
        r.OprndComAry() = field;
        r.OprndAry(1) = s1;
        r.OprndAry(2) = s2;
        r.OprndAry(3) = s3;
    }
    r.OprndField = field;
    r.WorkText = field;
    // 0x1112 already has bit 0x2 set, which is why OR-ing 0x2 into it later leaves it unchanged.
    r.Word1 = 0x1112;
    r.word_kazu = 2;
}

template <> struct Storage<line_access::WideInline> { static void Fill(TBasicData& b, TCorrectScode&) { FillRecord<SrcDataW>(b, false); } };
template <> struct Storage<line_access::WideBuffer> { static void Fill(TBasicData& b, TCorrectScode&) { FillRecord<SrcDataW>(b, true); } };
template <> struct Storage<line_access::NarrowInline> { static void Fill(TBasicData& b, TCorrectScode&) { FillRecord<SrcDataA>(b, false); } };
template <> struct Storage<line_access::NarrowBuffer> { static void Fill(TBasicData& b, TCorrectScode&) { FillRecord<SrcDataA>(b, true); } };
// The char table keeps a line as separate rows: the raw row in SrcRowN, and label, opcode, operand
// slots and words in the checker's per-row arrays. Slot 0 is the whole field and slots 1 to 3 are
// the split parts.
template <> struct Storage<line_access::CharTable> {
    static void Fill(TBasicData& b, TCorrectScode& cs)
    {
        // Two lines, matching the two records the other storages get.
        b.MaxLineKazuAText = 2;
        b.SrcRowN[1] = "GR1,ADR,GR2";
        cs.LabelRowCS[1] = "L";
        cs.OpRowCS[1] = "ST";
        cs.OprndRowCS[1][0] = "GR1,ADR,GR2";
        cs.OprndRowCS[1][1] = "GR1,";
        cs.OprndRowCS[1][2] = "ADR,";
        cs.OprndRowCS[1][3] = "GR2";
        cs.FirstWordCS[1] = 0x1112;
        cs.WordKazuCS[1] = 2;
    }
};

template <class A>
class LineAccessTest : public ::testing::Test {
protected:
    TBasicData b_;
    TCorrectScode cs_;
    // Declared after b_ and cs_ so that both exist when c_ is built from them, because members are
    // initialized in declaration order.
    line_access::Ctx c_{b_, cs_};

    using T = typename A::Text;
    // Widens each ASCII character to A::Char, so one literal serves both the wide and the narrow
    // text types.
    static T Of(const char* ascii)
    {
        T t;
        for (const char* p = ascii; *p; ++p) t += static_cast<typename A::Char>(*p);
        return t;
    }
};

using Storages = ::testing::Types<line_access::WideInline, line_access::WideBuffer, line_access::NarrowInline,
                                  line_access::NarrowBuffer, line_access::CharTable>;
TYPED_TEST_SUITE(LineAccessTest, Storages);

TYPED_TEST(LineAccessTest, ReadsAndWritesTheSameLineInEveryStorage)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    EXPECT_EQ(A::Label(c, 1), this->Of("L"));
    EXPECT_EQ(A::Opcode(c, 1), this->Of("ST"));
    EXPECT_EQ(A::Oprnd(c, 1, 0), this->Of("GR1,ADR,GR2"));
    EXPECT_EQ(A::Oprnd(c, 1, 2), this->Of("ADR,"));
    EXPECT_TRUE(A::Present(c, 1, 3));
    EXPECT_FALSE(A::Present(c, 1, 4));

    EXPECT_EQ(A::Field(c, 1), this->Of("GR1,ADR,GR2"));
    EXPECT_EQ(A::Work(c, 1), this->Of("GR1,ADR,GR2"));
    A::SetField(c, 1, this->Of("GR1,=5"));
    EXPECT_EQ(A::Field(c, 1), this->Of("GR1,=5"));

    // The stored slot had been "ADR,", so this write makes it shorter.
    A::SetOprnd(c, 1, 2, this->Of("ADR"));  // a trailing comma cut in place
    EXPECT_EQ(A::Oprnd(c, 1, 2), this->Of("ADR"));
    A::SetWords(c, 1, {0x1112, 0, 2});
    // 0x1112 | 0x2 is still 0x1112, because that bit is already set.
    A::SetWord1(c, 1, A::Words(c, 1).word1 | 0x2);
    EXPECT_EQ(A::Words(c, 1).word1, 0x1112);
    EXPECT_EQ(A::Words(c, 1).kazu, 2);
}

// Indexes that a faulty source can produce read as an empty line and write
// nothing.
TYPED_TEST(LineAccessTest, IndexesOutsideTheStorageAreEmpty)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    for (const std::int32_t i : {-1, 330, 100000}) {
        // The test checks both the count and HasLine, so any of the three indexes that a storage
        // really holds is skipped. All others must read empty and ignore writes.
        if (i < A::LineCount(c) && A::HasLine(c, i)) continue;  // the char table has 330 rows
        EXPECT_TRUE(A::Oprnd(c, i, 1).empty());
        EXPECT_FALSE(A::Present(c, i, 1));
        A::SetOprnd(c, i, 1, this->Of("X"));
        A::SetField(c, i, this->Of("X"));
        EXPECT_TRUE(A::Field(c, i).empty());
        A::SetWords(c, i, {1, 2, 3});
        EXPECT_EQ(A::Words(c, i).kazu, 0);
    }
    // Slots -1 and 5 lie outside operand slots 0 to 4, even on a valid line.
    for (const std::int32_t k : {-1, 5}) {
        EXPECT_TRUE(A::Oprnd(c, 1, k).empty());
        EXPECT_FALSE(A::Present(c, 1, k));
    }
}

// A cell keeps what fits; so does every store.
TYPED_TEST(LineAccessTest, WritesAreBoundedByTheStore)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    // 400 characters is more than any store here, including the 30-character buffers. Each storage
    // must cut the text and keep a non-empty prefix.
    const typename A::Text longer(400, typename A::Char('A'));
    A::SetOprnd(this->c_, 1, 1, longer);
    EXPECT_LT(A::Oprnd(this->c_, 1, 1).size(), longer.size());
    EXPECT_FALSE(A::Oprnd(this->c_, 1, 1).empty());
}

// The text parts of a line: what one storage keeps, it gives back; a part
// the char table does not keep reads empty, and its text after the label is
// the row behind its first white character.
TYPED_TEST(LineAccessTest, TextPartsOfALine)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    const bool table = std::is_same_v<A, line_access::CharTable>;
    // The char table has one row for both raw and work text. So SetRaw overwrites what SetWork
    // wrote, and AfterLabel takes the raw row from its first white character: "L  ST GR1,ADR ;c"
    // gives " ST GR1,ADR ;c".
    A::SetWork(c, 1, this->Of("L ST GR1,ADR"));
    EXPECT_EQ(A::Work(c, 1), this->Of("L ST GR1,ADR"));
    A::SetRaw(c, 1, this->Of("L  ST GR1,ADR ;c"));
    EXPECT_EQ(A::Raw(c, 1), this->Of("L  ST GR1,ADR ;c"));
    EXPECT_EQ(A::Work(c, 1), table ? this->Of("L  ST GR1,ADR ;c") : this->Of("L ST GR1,ADR"));  // one row
    A::SetField(c, 1, this->Of("GR1,ADR"));
    EXPECT_EQ(A::Field(c, 1), this->Of("GR1,ADR"));
    A::SetAfterLabel(c, 1, this->Of("ST GR1,ADR"));
    EXPECT_EQ(A::AfterLabel(c, 1), table ? this->Of(" ST GR1,ADR ;c") : this->Of("ST GR1,ADR"));
    A::SetComment(c, 1, this->Of(";c"));
    // The char table drops the comment, so it reads back empty.
    EXPECT_EQ(A::Comment(c, 1), table ? this->Of("") : this->Of(";c"));
    EXPECT_FALSE(A::LabelUsed(c, 1));
    A::SetLabelUsed(c, 1, true);
    EXPECT_TRUE(A::LabelUsed(c, 1));
    A::SetSlotCopy(c, 1, 1, this->Of("GR1,"));
    EXPECT_EQ(A::SlotCopy(c, 1, 1), this->Of("GR1,"));
    // A store of 7 characters exactly fits the 7-character "GR1,ADR" written into slot 0 next.
    EXPECT_TRUE(A::MakeFieldStore(c, 1, 7, "test"));
    A::SetOprnd(c, 1, 0, this->Of("GR1,ADR"));
    EXPECT_EQ(A::Oprnd(c, 1, 0), this->Of("GR1,ADR"));
    // Outside the storage: empty reads, no writes, no store.
    A::SetWork(c, -1, this->Of("X"));
    EXPECT_TRUE(A::Work(c, -1).empty());
    EXPECT_FALSE(A::MakeFieldStore(c, 100000, 7, "test"));
    EXPECT_FALSE(A::LabelUsed(c, 100000));
}

// Programs: added after the last, named, called, and their spans bounded.
TYPED_TEST(LineAccessTest, ProgramsInEveryStorage)
{
    using A = TypeParam;
    const line_access::Ctx& c = this->c_;
    // Fill is not called here, so the storage starts with no programs. AddProgram appends, so
    // program 1 is {5, 9} and program 2 does not exist.
    EXPECT_EQ(A::ProgramCount(c), 0);
    A::AddProgram(c, {0, 4});
    A::AddProgram(c, {5, 9});
    ASSERT_EQ(A::ProgramCount(c), 2);
    EXPECT_EQ(A::Program(c, 1)->start, 5);
    EXPECT_EQ(A::Program(c, 1)->end, 9);
    EXPECT_FALSE(A::Program(c, 2).has_value());
    A::SetPrgName(c, 1, this->Of("SUB"));
    EXPECT_EQ(A::PrgName(c, 1), this->Of("SUB"));
    EXPECT_FALSE(A::Called(c, 1));
    A::SetCalled(c, 1, true);
    EXPECT_TRUE(A::Called(c, 1));
    // Program 7 is out of range: its name reads empty and SetCalled leaves nothing set.
    EXPECT_TRUE(A::PrgName(c, 7).empty());
    A::SetCalled(c, 7, true);
    EXPECT_FALSE(A::Called(c, 7));

    // The lines a step visits, clamped to the storage.
    A::SetWork(c, 0, this->Of("X"));
    // With no lines filled, LineCount may be below the program's span of 5 to 9. The range must
    // start at min(5, lines) and end no later than lines. A program index past the count, 3, gives
    // an empty range.
    const std::int32_t lines = A::LineCount(c);
    const line_access::LineRange r = line_access::ProgramLines<A>(c, 1, line_access::EndLine::kIncluded);
    EXPECT_EQ(r.first, std::min(5, lines));
    EXPECT_LE(r.end, lines);
    const line_access::LineRange none = line_access::ProgramLines<A>(c, 3, line_access::EndLine::kIncluded);
    EXPECT_EQ(none.end - none.first, 0);
}

// Label addresses, the referenced mark, macro words and slot copies: what
// the IN/OUT expansion and POP reach.
TYPED_TEST(LineAccessTest, AddressesMarksWordsAndSlotCopies)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    WordData w;
    w.Word = 0x7001;
    // if constexpr keeps each branch from being compiled for the other storage kind, since the
    // record branch names record fields the char table lacks.
    if constexpr (std::is_same_v<A, line_access::CharTable>) {
        // A row's address: the program's start plus the words before it.
        this->cs_.StartRowCS = 0;
        this->cs_.WordKazuCS[0] = 2;
        this->b_.AbAdrAtStartN[0] = 0x10;
        EXPECT_EQ(A::Address(c, 1).rel, 2);
        EXPECT_EQ(A::Address(c, 1).abs, 0x12);
        A::MarkLabelUsed(c, 1);
        EXPECT_EQ(this->cs_.LabelUsedCS[1], 1);
        A::AddWord(c, 1, w);
        EXPECT_EQ(this->cs_.MacroWordKazuCS, 1);
        EXPECT_EQ(this->cs_.MacroWordCS[0], 0x7001);
        // With the macro word count at its limit, a further AddWord must leave the count
        // unchanged.
        this->cs_.MacroWordKazuCS = TCorrectScode::kMacroWords;  // full: nothing more goes in
        A::AddWord(c, 1, w);
        EXPECT_EQ(this->cs_.MacroWordKazuCS, TCorrectScode::kMacroWords);
    } else {
        // The record's own address and program fields are set directly, and Address and
        // ProgramOfLine must return them unchanged.
        auto& r = LinesOf<typename A::Record>(this->b_)[1];
        r.IndexInPrg = 4;
        r.LineAdr = 0x24;
        r.PrgNrOfLine = 3;
        EXPECT_EQ(A::Address(c, 1).rel, 4);
        EXPECT_EQ(A::Address(c, 1).abs, 0x24);
        EXPECT_EQ(A::ProgramOfLine(c, 1), 3);
        A::MarkLabelUsed(c, 1);
        EXPECT_TRUE(r.LabelUsedFlag);
        A::AddWord(c, 1, w);
        A::AddWord(c, 1, w);
        EXPECT_EQ(r.vecWord.size(), 2u);
        A::ClearWordList(c, 1);
        EXPECT_TRUE(r.vecWord.empty());
        A::SetSlotCopy(c, 1, 2, this->Of("ADR"));
        // kBuffers tells which record accessor holds the slot copy: the buffer one or the inline
        // one.
        EXPECT_EQ(A::kBuffers ? r.OprndStrP(2) : r.OprndStrN(2), this->Of("ADR"));
        // Outside the records: nothing happens.
        A::AddWord(c, 9, w);
        A::MarkLabelUsed(c, -1);
        EXPECT_EQ(A::Address(c, 9).abs, 0);
    }
}

// The parts of a line beyond its texts and words: the operand count, the
// comment, a text renewed in its store, and the program's own fields.
TYPED_TEST(LineAccessTest, CountsCommentsRenewalsAndPrograms)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    A::SetOprndCount(c, 1, 3);
    EXPECT_EQ(A::OprndCount(c, 1), 3);
    EXPECT_EQ(A::OprndCount(c, -1), 0);

    // A text renewed in its store holds the whole text, however long the
    // store was before.
    const typename A::Text count = this->Of("12345");
    A::RenewOprnd(c, 1, 1, count, "test");
    EXPECT_EQ(A::Oprnd(c, 1, 1), count);
    A::SetComment(c, 1, count);
    // Line -1 and program 99 are out of range: writes change nothing and reads give 0 or empty.
    A::RenewOprnd(c, -1, 1, count, "test");
    EXPECT_EQ(A::PrgStartAdr(c, 99), 0);
    EXPECT_TRUE(A::PrgName(c, 99).empty());
    A::SetCalled(c, 99, true);
}

// Reuses the line fixture for the fields only records carry, so the char table is left out.
template <class A>
class RecordAccessTest : public LineAccessTest<A> {};
using RecordStorages = ::testing::Types<line_access::WideInline, line_access::WideBuffer, line_access::NarrowInline,
                                        line_access::NarrowBuffer>;
TYPED_TEST_SUITE(RecordAccessTest, RecordStorages);

TYPED_TEST(RecordAccessTest, RecordFieldsAndPrograms)
{
    using A = TypeParam;
    Storage<A>::Fill(this->b_, this->cs_);
    const line_access::Ctx& c = this->c_;
    auto& prgs = PrgsOf<typename A::Record>(this->b_);
    // One program entry, so index 0 is valid.
    prgs.resize(1);
    prgs[0].PrgName = this->Of("MAIN");
    prgs[0].AbAdrAtStart = 40;
    EXPECT_EQ(A::PrgName(c, 0), this->Of("MAIN"));
    EXPECT_EQ(A::PrgStartAdr(c, 0), 40);
    A::SetCalled(c, 0, true);
    EXPECT_TRUE(prgs[0].CalledFlag);

    auto& line = LinesOf<typename A::Record>(this->b_)[1];
    A::SetComment(c, 1, this->Of("C"));
    EXPECT_EQ(line.ComText, this->Of("C"));
    // DcOprnds and WordList return pointers into the record itself. Outside the records (7, -1)
    // they return null.
    ASSERT_NE(A::DcOprnds(c, 1), nullptr);
    EXPECT_EQ(A::DcOprnds(c, 1), &line.vecOprndAtDC);
    EXPECT_EQ(A::WordList(c, 1), &line.vecWord);
    EXPECT_EQ(A::DcOprnds(c, 7), nullptr);
    EXPECT_EQ(A::WordList(c, -1), nullptr);
}

}  // namespace
