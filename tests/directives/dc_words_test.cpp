// The words of DC lines: counted during the line checks, made by the memory
// words step.
#include <gtest/gtest.h>

#include "directives/dc_word_count.h"
#include "model/source_readers.h"
#include "support/fresh_objects.h"
#include "support/temp_dir.h"
#include "directives_test_support.h"

namespace directives_test {
namespace {

template <class P>
class DcWordsTest : public DirectivesTest<P> {
protected:
    // Program "PRG" at address 100: START, a DC line labelled DATA with
    // `list` (at 101), a DC line 7, END; and program "SUB" at 40.
    std::int32_t Program(std::string_view list)
    {
        this->Clear();
        this->AddLine("PRG", "START", "");
        const std::int32_t dc = this->AddLine("DATA", "DC", list);
        this->AddLine("SEVEN", "DC", "7");
        this->AddLine("", "END", "");
        this->AddLine("SUB", "START", "", 1);
        this->AddLine("OTHER", "DC", "1", 1);
        this->AddLine("", "END", "", 1);
        this->AddProgram("PRG", 0, 3, 100);
        this->AddProgram("SUB", 4, 6, 40);
        for (std::int32_t i = 0; i < 7; ++i) this->Line(i).LineAdr = 100 + i;
        for (const std::int32_t i : {1, 2, 5}) {
            directives::SplitDcOperands<typename P::Access>(this->c_, this->Desc(), i);
        }
        this->capture_.Clear();
        this->checker_.ResetMsgCounts();
        this->msgs_.ClearMsgList();
        return dc;
    }
    int Count(std::int32_t line)
    {
        return directives::CountDcWords<typename P::Access>(this->c_, this->Desc(), line);
    }
    int Words(std::int32_t prg = 0)
    {
        return directives::SetDcMemoryWords<typename P::Access>(this->c_, this->Desc(), prg);
    }
};
TYPED_TEST_SUITE(DcWordsTest, RecordPipes);

// Characters count in UTF-16 units in every pipeline (the narrow text is
// CP932 here, decoded by the codec).
TYPED_TEST(DcWordsTest, WordCount)
{
    const bool wide = this->Wide();
    const struct {
        const char* list;
        int words;
        int wide_result;  // the narrow count returns the words
        bool wide_tells;  // the wide count tells an error (counted)
    } cases[] = {
        {"3,#FFFF,'ABC',LABEL", 6, 0, false},
        {"'It''s'", 4, 0, false},
        {"''''", 1, 0, false},
        {"-5,+X", 1, 0, false},
        {"'こんにちは'", 5, 0, false},
        {"'ｱｲ','漢字'", 4, 0, false},
        {"1,#", wide ? 1 : 2, 0, true},  // wide: the lone '#' ends the count
        {"1,+,2", wide ? 1 : 2, 0, true},
        {"2,$5", wide ? 99 : 1, 1, true},  // wide: nothing written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::int32_t line = this->Program(c.list);
        this->Line(line).word_kazu = 99;
        EXPECT_EQ(this->Count(line), wide ? c.wide_result : c.words);
        EXPECT_EQ(this->Line(line).word_kazu, c.words);
        EXPECT_EQ(this->Errors(), wide && c.wide_tells ? 1 : 0);  // the narrow count tells nothing
    }
    EXPECT_EQ(this->Count(0), -1);  // not a DC line
}

TYPED_TEST(DcWordsTest, WordCountMessagesOfTheWidePipelines)
{
    this->checker_.LangIndex = 0;  // English all the same
    this->Count(this->Program("1,#"));
    EXPECT_EQ(this->Out(), this->Wide() ? "Error : line 2: \"#\": The 2nd operand at DC is empty in description.\n"
                                          : "");
    this->Count(this->Program("''"));  // no character: 0 words, no message
    EXPECT_EQ(this->Out(), "");
    this->Count(this->Program("$5"));
    EXPECT_EQ(this->Out(), this->Wide() ? "Error : line 2: \"$5\": Unknown error of else. \n" : "");
    EXPECT_TRUE(this->msgs_.MsgListW.empty());
}

TEST(CharacterCount, UnitsBetweenTheApostrophes)
{
    const struct {
        const char* utf8;
        int count;
    } cases[] = {{"'AB'", 2}, {"'A''B'", 3}, {"''''", 1}, {"''", 0}, {"'こんにちは'", 5}, {"'ｱ'", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountWordKazuAtCharConstNA(platform::Utf8ToCp932(c.utf8)), c.count) << c.utf8;
        EXPECT_EQ(CountWordKazuAtCharConstNW(platform::Utf8ToUtf16Lenient(c.utf8)), c.count) << c.utf8;
    }
}

TEST(CharacterCount, WithoutItsApostropheAProgramError)
{
    TMsgList msgs;
    TCorrectScode cs;
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(CountWordKazuAtCharConstNA(platform::Utf8ToCp932("漢AB'")), 2);
    EXPECT_EQ(capture.Text(),
              "Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。"
              "　別文字で受け渡されている。　その文字は（漢）であった。\n");
    EXPECT_EQ(cs.ErrorKazu, 1);  // a program error is a failure too
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(msgs.MsgListW[0].MsgKind, kMsgKindPrgError);
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"漢AB'\" ");
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgLines[2]), "　その文字は（漢）であった。");
}

// The final records of one DC line, the same in the four pipelines but for
// the tags; every value a 16-bit word.
TYPED_TEST(DcWordsTest, MemoryWords)
{
    const bool wide = this->Wide();
    const std::int32_t line = this->Program("10,#000A,'AB',DATA");
    for (int run = 0; run < 2; ++run) {  // the link stage runs it again: the same result
        EXPECT_EQ(this->Words(), 0);
        const auto& recs = this->Line(line).vecOprndAtDC;
        ASSERT_EQ(recs.size(), 4u);
        const std::string label = wide ? "Label" : "AdrConst";
        const std::string chars = wide ? "MoziRetuConst" : "CharConst";
        const struct {
            int value;
            int words;
            std::string tag;
        } want[] = {{10, 1, "Dec"}, {10, 1, "Hex"}, {0, 2, chars}, {101, 1, label}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(recs[i].Value, want[i].value) << i;
            EXPECT_EQ(recs[i].WordKazu, want[i].words) << i;
            EXPECT_EQ(U8(recs[i].DataTypeStrFlag), want[i].tag) << i;
        }
        ASSERT_EQ(recs[2].vecMozi.size(), 2u);
        EXPECT_EQ(recs[2].vecMozi[1].MoziCode, 'B');
        EXPECT_EQ(this->Line(line).OprndKazu, 4);
        EXPECT_EQ(this->Line(line).word_kazu, 5);
        EXPECT_EQ(this->Line(2).word_kazu, 1);
        EXPECT_TRUE(this->Line(line).LabelUsedFlag);
        EXPECT_EQ(this->Errors(), 0);
    }
    if constexpr (std::is_same_v<typename TestFixture::Rec, SrcDataA>) {
        EXPECT_EQ(U8(std::u16string_view(this->Line(line).vecOprndAtDC[2].StrW)), "'AB'");
    }
    // The wide step writes the operand field back from the operands.
    EXPECT_EQ(this->U(this->Line(line).OprndField), "10,#000A,'AB',DATA");
}

TYPED_TEST(DcWordsTest, ValuesAreSixteenBitWords)
{
    const struct {
        const char* list;
        int value;
        int notes;
    } cases[] = {
        {"#FFFF", 65535, 0}, {"32767", 32767, 0},  {"32768", 32768, 1},  {"-32768", 32768, 0},
        {"-32769", 32767, 1}, {"70000", 4464, 1},  {"-5", 65531, 0},     {"99999999999", 65535, 1},
        {"SUB", 40, 0},      {"'漢'", 0, 0},       {"+0", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::int32_t line = this->Program(c.list);
        this->Words();
        ASSERT_EQ(this->Line(line).vecOprndAtDC.size(), 1u);
        EXPECT_EQ(this->Line(line).vecOprndAtDC[0].Value, c.value);
        EXPECT_EQ(this->checker_.NoteKazu, c.notes);
        EXPECT_EQ(this->Errors(), 0);
    }
    const std::int32_t line = this->Program("'漢'");
    this->Words();
    EXPECT_EQ(this->Line(line).vecOprndAtDC[0].vecMozi.at(0).MoziCode, 0x6F22);
}

// A name of another program names its start (as an address operand does)
// and marks it called; a label of another program is not found.
TYPED_TEST(DcWordsTest, NamesAcrossPrograms)
{
    std::int32_t line = this->Program("SUB");
    this->Words();
    EXPECT_TRUE(PrgsOf<typename TestFixture::Rec>(this->basic_)[1].CalledFlag);
    EXPECT_TRUE(this->Line(line).LabelUsedFlag);

    line = this->Program("OTHER,1");
    EXPECT_EQ(this->Words(), 0);
    EXPECT_EQ(this->Errors(), 1);
    EXPECT_EQ(this->Line(line).vecOprndAtDC[0].WordKazu, 0);
    EXPECT_EQ(this->Line(line).vecOprndAtDC[1].Value, 1);  // the words go on
    EXPECT_EQ(this->Line(line).word_kazu, 2);
}

TYPED_TEST(DcWordsTest, NoteAndNotFoundMessages)
{
    const char* note[4] = {
        "Note : line 2:  Constant Nr=1: 70000 The decimal number constant is out of range. It should be between "
        "-32768 and 32767. So its lower 16 bits are saved in memory. (CASL2 Spec. 2.3 (4)) \n",
        nullptr,
        "Note : line 2:  Constant Nr=1: 70000 \nThe decimal number constant is out of range. \nIt should be between "
        "-32768 and +32767. \nSo its lower 16 bits are saved in memory. \n(CASL2 Spec. 2.3 (4)) \n",
        nullptr};
    const char* missing[4] = {
        "Error : line 2:  \"XYZ\"  is not an address constant. \nNo label or program name matches  \"XYZ\" . \n",
        "Error : line 2:  \"XYZ\"  : Undefined address constant. \nNo label or program name matches the address "
        "constant. \n",
        "Error : line 2: XYZ is not an address constant. \nNo label or program name matches the address constant "
        "of 'XYZ'. \n",
        nullptr};
    this->Program("70000");
    this->Words();
    EXPECT_EQ(this->Out(), ColumnText(note, TypeParam::kCol));
    this->Program("XYZ");
    this->Words();
    EXPECT_EQ(this->Out(), ColumnText(missing, TypeParam::kCol));
    // The wide pipelines file both.
    if (this->Wide()) {
        ASSERT_EQ(this->msgs_.MsgListW.size(), 1u);
        EXPECT_EQ(this->RecLines(0), (std::vector<std::string>{
                                         "Error : line 2: XYZ is not an address constant. ",
                                         "No label or program name matches the address constant of 'XYZ'. "}));
    }
}

// An operand without its value: the wide words stop the line and tell; the
// narrow words stop the program (told and counted all the same, so that no
// line is left without its words in silence).
TYPED_TEST(DcWordsTest, OperandsWithoutTheirValue)
{
    const std::int32_t line = this->Program("5,+,6");
    const int r = this->Words();
    EXPECT_EQ(this->Errors(), 1);
    EXPECT_EQ(this->Out(), "Error : line 2: \n \"+\" : \nThe 2nd operand at DC is empty in description.\n");
    EXPECT_EQ(this->Line(line).vecOprndAtDC[0].Value, 5);
    EXPECT_EQ(this->Line(line).word_kazu, 1);
    if (this->Wide()) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(this->Line(line).OprndKazu, 1);
        EXPECT_EQ(this->U(this->Line(line).OprndField), "5,");
        EXPECT_EQ(this->Line(2).vecOprndAtDC[0].Value, 7);  // the next line has its words
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(this->Line(2).vecOprndAtDC[0].WordKazu, 0);  // the program's words end there
    }

    this->Program("$5,1");
    this->Words();
    EXPECT_EQ(this->Errors(), 1);
    EXPECT_EQ(this->Out(), "Prg. Error: line 2: \nUnknown else error at DC: \n\"$5\"\nat the 1st operand \n");

    // A lone '#': no value in the wide records, the word 0 in the narrow ones.
    this->Program("#,1");
    this->Words();
    EXPECT_EQ(this->Errors(), this->Wide() ? 1 : 0);
    EXPECT_EQ(this->Line(1).word_kazu, this->Wide() ? 0 : 2);
}

}  // namespace
}  // namespace directives_test

namespace directives_test {
namespace {

// 'こんにちは' is five words in every pipeline, whether the source file is
// Shift-JIS or UTF-8: the readers give the narrow records CP932 and the wide
// ones UTF-16, and both count UTF-16 units.
TEST(CharacterWords, FromShiftJisAndFromUtf8Sources)
{
    const std::string utf8 = "MAIN    START\nC       DC      'こんにちは'\n        END\n";
    for (const std::string& bytes : {platform::Utf8ToCp932(utf8), utf8}) {
        test_support::FreshObjects objects;
        platform::ScopedConsoleCapture capture;
        test_support::TempDir dir;
        const std::string path = dir.Write("dc.txt", bytes);
        ASSERT_EQ(OpenFileStrA_TPO(path), 0);
        DspReadingMzC(path);
        ASSERT_EQ(OpenFileUTF8toVecW30TPO(path), 0);
        const std::string& narrow = objects.basic.vecSrcA.at(1).RawText;
        const std::u16string& wide = objects.basic.vecSrcW.at(1).RawText;
        EXPECT_EQ(CountWordKazuAtCharConstNA(std::string_view(narrow).substr(narrow.find('\''))), 5);
        EXPECT_EQ(CountWordKazuAtCharConstNW(std::u16string_view(wide).substr(wide.find(u'\''))), 5);
    }
}

}  // namespace
}  // namespace directives_test
