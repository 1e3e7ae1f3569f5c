// Address constants through the four members: results, second words, flags,
// counts and literal records, then the texts that differ.
#include "constants/address_constant.h"

#include "constants_test_support.h"
#include "members.h"

namespace {

using constants_test::ConstantsTest;
using constants_test::ForEachStorage;
using constants_test::U8;

// Indexed by member in the order ForEachStorage passes it: 0 NA, 1 AP, 2 NW, 3 WP. The tests treat
// index 3 as WP and indexes below 2 as the narrow members.
const constants::AdrConstDesc* const kDescs[] = {&constants::kAdrConstNA, &constants::kAdrConstAP,
                                                 &constants::kAdrConstNW, &constants::kAdrConstWP};

class AddressConstantTest : public ConstantsTest {
protected:
    // MAIN at 0: START, the line under test (LD or `op`), X's DC at 3, RET,
    // a blank line, END; SUB at 40 with LOCAL. Line 1's second word is 77
    // and it holds two word records from an earlier run.
    void Build(const char* operand, const char* op = "LD")
    {
        // "GR1," comes first so that the operand under test is the address after the register.
        const std::string field = std::string("GR1,") + operand;
        Lines({{"MAIN", "START", "", 1},
               {"LOOP", op, field.c_str(), 2},
               {"X", "DC", "5", 1},
               {"", "RET", "", 1},
               {"", "", "", 0},
               {"", "END", "", 0},
               {"SUB", "START", "", 1},
               {"LOCAL", "RET", "", 1},
               {"", "END", "", 0}});
        // The addresses of the nine lines. The blank line and END share 5, and SUB starts at 40,
        // so X resolves to 3, MAIN to 0 and SUB to 40.
        const int adrs[] = {0, 1, 3, 4, 5, 5, 40, 41, 42};
        for (std::size_t i = 0; i < 9; ++i) {
            basic_.vecSrcW[i].LineAdr = basic_.vecSrcA[i].LineAdr = adrs[i];
        }
        for (auto* words : {&basic_.vecSrcW[1].vecWord, &basic_.vecSrcA[1].vecWord}) *words = {WordData{}, WordData{}};
        basic_.vecSrcW[1].Word2 = basic_.vecSrcA[1].Word2 = 77;
        ClearPrgs();
        Prg(0, 5, "MAIN");
        Prg(6, 8, "SUB", 40);
    }

    template <class Access>
    int Check(std::size_t member, std::int32_t k = 2)
    {
        return constants::CheckAdrConst<Access>(Ctx(), *kDescs[member], 1, k);
    }
};

TEST_F(AddressConstantTest, FormsResolveOrAreRefused)
{
    const struct {
        const char* operand;
        int result;
        int word2;
        int errors, errors_wp;
        // errors applies to NA, AP and NW; errors_wp applies to WP alone.
        int warnings, notes;
        int referenced;  // the line marked referenced, -1 none
        bool sub_called;
    } cases[] = {
        // A register in the address place is no address: never a label, so
        // undefined, and the second word is not written.
        {"GR7", -8, 77, 1, 1, 0, 0, -1, false},
        {"GR8", -8, 77, 1, 1, 0, 0, -1, false},
        {"X", 0, 3, 0, 0, 0, 0, 2, false},
        {"MAIN", 0, 0, 0, 0, 0, 0, 0, false},
        {"SUB", 0, 40, 0, 0, 1, 0, -1, true},
        {"LOCAL", -8, 77, 1, 1, 0, 0, -1, false},
        {"ABCDEFGH", -8, 77, 1, 1, 0, 0, -1, false},
        {"ABCDEFGHI", -7, 77, 1, 1, 0, 0, -1, false},
        {"AB$", -8, 77, 2, 2, 0, 0, -1, false},
        {"Abc", -8, 77, 3, 3, 0, 0, -1, false},
        {"#FFFF", 0, 65535, 0, 0, 0, 0, -1, false},
        {"#12", -9, 77, 1, 1, 0, 0, -1, false},
        {"#", -2, 77, 1, 1, 0, 0, -1, false},
        {"#12345", 0, 0x2345, 2, 2, 0, 0, -1, false},
        {"#00ff", 0, 255, 1, 1, 0, 0, -1, false},
        {"65535", 0, 65535, 0, 0, 0, 0, -1, false},
        {"65536", 0, 0, 0, 0, 0, 1, -1, false},
        {"-1", 0, 65535, 0, 0, 0, 0, -1, false},
        {"-32768", 0, 32768, 0, 0, 0, 0, -1, false},
        {"-32769", 0, 32767, 0, 0, 0, 1, -1, false},
        {"+40000", 0, 40000, 0, 0, 0, 0, -1, false},
        {"99999999999", 0, 65535, 0, 0, 0, 1, -1, false},
        {"12A", -4, 77, 1, 1, 0, 0, -1, false},
        {"+12A", -1, 77, 1, 1, 0, 0, -1, false},
        {"+A", -5, 77, 2, 1, 0, 0, -1, false},
        {"-", -5, 77, 2, 1, 0, 0, -1, false},
        {"abc", -5, 77, 2, 2, 0, 0, -1, false},
        {"$AB", -5, 77, 2, 1, 0, 0, -1, false},
        {"=ABC", -5, 77, 2, 1, 0, 0, -1, false},
        {"=", -5, 77, 2, 1, 0, 0, -1, false},
        {"=#00F", -1, 77, 2, 2, 0, 0, -1, false},
        {"=12X", -1, 77, 2, 2, 0, 0, -1, false},
    };
    for (const auto& c : cases) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + c.operand);
            Build(c.operand);
            Reset();
            // The results for numbers are 16-bit. For example, "-1" gives 65535 and "-32768" gives
            // 32768, "65536" gives 0 and "-32769" gives 32767, each with a note, "#12345" keeps
            // 0x2345 with two errors, and the long decimal gives 65535 with a note.
            EXPECT_EQ(Check<Access>(member), c.result);
            // A refused form leaves the 77 written before in place, while MAIN resolves to address
            // 0 and so writes 0.
            EXPECT_EQ(LineOf<Access>(1).Word2, c.word2);
            // WP counts fewer errors for "+A", "-", "$AB", "=ABC" and "=": one instead of two.
            EXPECT_EQ(checker_.ErrorKazu, member == 3 ? c.errors_wp : c.errors);
            EXPECT_EQ(checker_.WarningKazu, c.warnings);
            EXPECT_EQ(checker_.NoteKazu, c.notes);
            for (std::size_t i = 0; i < 9; ++i) {
                EXPECT_EQ(LineOf<Access>(i).LabelUsedFlag, static_cast<int>(i) == c.referenced) << i;
            }
            EXPECT_EQ(PrgOf<Access>(1).CalledFlag, c.sub_called);
            // Only "WP" files records, one per finding.
            const std::size_t findings_wp = static_cast<std::size_t>(c.errors_wp > 0 ? 1 : 0) + c.warnings + c.notes;
            // The other members file no wide records, checked only for operands without '$', '=',
            // '+', '-' or 'a'.
            if (member != 3 && std::string_view(c.operand).find_first_of("$=+-a") == std::string_view::npos) {
                EXPECT_TRUE(msgs_.MsgListW.empty());
            }
            // Record counts are compared only for resolved constants of WP.
            if (member == 3 && c.result == 0) {
                EXPECT_EQ(msgs_.MsgListW.size(), findings_wp);
            }
        });
    }
}

TEST_F(AddressConstantTest, ProgramNamesInCallAndLadResolveSilently)
{
    for (const char* op : {"CALL", "LAD", "JUMP"}) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + op);
            Build("SUB", op);
            Reset();
            EXPECT_EQ(Check<Access>(member), 0);
            EXPECT_EQ(LineOf<Access>(1).Word2, 40);
            // After CALL and LAD the program name SUB resolves with no warning, while JUMP gets
            // the same warning as LD.
            EXPECT_EQ(checker_.WarningKazu, std::string_view(op) == "JUMP" ? 1 : 0);
        });
    }
}

TEST_F(AddressConstantTest, NumericLiteralsKeepTheirPoolPlace)
{
    const struct {
        const char* operand;
        int value;
        const char* narrow_tag;
        const char* wide_tag;
    } cases[] = {
        {"=#00FF", 255, "Hex LiteralConst", "LiteHexConst"},
        {"=10", 10, "Dec LiteralDecConst", "LiteDecConst"},
        {"=-10", 65526, "Dec LiteralConst", "LiteDecConst"},
        {"=70000", 4464, "Dec LiteralDecConst", "LiteDecConst"},
    };
    for (const auto& c : cases) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + c.operand);
            Build(c.operand);
            Reset();
            EXPECT_EQ(Check<Access>(member), 0);
            auto& line = LineOf<Access>(1);
            ASSERT_EQ(line.vecLiteConst.size(), 1u);
            // "=-10" gives 65536 - 10 = 65526, and "=70000" gives 70000 - 65536 = 4464.
            EXPECT_EQ(line.vecLiteConst[0].Value, c.value);
            EXPECT_EQ(line.vecLiteConst[0].WordKazu, 1);
            // The narrow members tag the kind of number, while the wide members tag only the
            // literal's kind.
            EXPECT_EQ(line.vecLiteConst[0].DataTypeStrFlag, member < 2 ? c.narrow_tag : c.wide_tag);
            // The second word stays 0 while the record has no address.
            EXPECT_EQ(line.Word2, 0);
            // A second run keeps the address the pool gave the literal.
            line.vecLiteConst[0].Adr = 9;
            line.vecLiteConst[0].LiteIndex = 8;
            EXPECT_EQ(Check<Access>(member), 0);
            ASSERT_EQ(line.vecLiteConst.size(), 1u);
            EXPECT_EQ(line.vecLiteConst[0].Adr, 9);
            EXPECT_EQ(line.vecLiteConst[0].LiteIndex, 8);
            EXPECT_EQ(line.Word2, 9);
        });
    }
}

TEST_F(AddressConstantTest, CharacterLiteralsGetOneItemPerCharacter)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        // The doubled quote inside the literal is one quote character. "A", the quote and あ make
        // three items and three words, and あ is stored as its UTF-16 code, 0x3042.
        Build("='A''あ'");
        Reset();
        EXPECT_EQ(Check<Access>(member), 0);
        auto& line = LineOf<Access>(1);
        ASSERT_EQ(line.vecLiteConst.size(), 1u);
        const auto& rec = line.vecLiteConst[0];
        ASSERT_EQ(rec.vecMozi.size(), 3u);
        EXPECT_EQ(rec.WordKazu, 3);
        EXPECT_EQ(rec.vecMozi[0].MoziCode, 'A');
        EXPECT_EQ(rec.vecMozi[1].MoziCode, '\'');
        EXPECT_EQ(rec.vecMozi[2].MoziCode, 0x3042);
        EXPECT_EQ(rec.vecMozi[2].SrcLine, 1);
        EXPECT_EQ(rec.Adr, 0);
        EXPECT_EQ(checker_.ErrorKazu, 0);
        // An empty literal is left to the literal checks: nothing is built.
        Build("=''");
        EXPECT_EQ(Check<Access>(member), 0);
        EXPECT_TRUE(LineOf<Access>(1).vecLiteConst.empty());
    });
}

TEST_F(AddressConstantTest, NarrowMembersTagTheSecondWordRecord)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        Build("#0010");
        Check<Access>(member);
        // "#0010" gives 16 and "300" gives 300. Only the narrow members tag the record, as hex or
        // as decimal.
        EXPECT_EQ(LineOf<Access>(1).vecWord[1].Word, 16);
        EXPECT_EQ(LineOf<Access>(1).vecWord[1].WordTag, member < 2 ? "Hex AdrConst" : "");
        Build("300");
        Check<Access>(member);
        EXPECT_EQ(LineOf<Access>(1).vecWord[1].Word, 300);
        EXPECT_EQ(LineOf<Access>(1).vecWord[1].WordTag, member < 2 ? "Dec AdrConst" : "");
    });
}

TEST_F(AddressConstantTest, MissingBuffersAreCountedErrors)
{
    Build("X");
    basic_.vecSrcW[1].OprndChH(2).reset();
    Reset();
    EXPECT_EQ(Check<line_access::WideBuffer>(3), 2);
    EXPECT_EQ(checker_.ErrorKazu, 1);
    // Without a Reset, the error count goes on from 1. Removing the narrow common buffer makes AP
    // return 1, and neither check writes the second word.
    basic_.vecSrcA[1].OprndComChH().reset();
    EXPECT_EQ(Check<line_access::NarrowBuffer>(1), 1);
    EXPECT_EQ(checker_.ErrorKazu, 2);
    EXPECT_EQ(basic_.vecSrcW[1].Word2, 77);
}

TEST_F(AddressConstantTest, TextsOfTheFourMembers)
{
    const struct {
        const char* operand;
        int lang;
        // The four texts of one operand and language, in member order. A member's wording may
        // differ, or it may print the line header or not.
        const char* texts[4];  // NA, AP, NW, WP
    } cases[] = {
        {"NONE", 1,
         {"Error : line 2:  \"NONE\" : Undefined address constant.  \n"
          "No label or program name matches the address constant of  \"NONE\" . \n",
          "Error : line 2:  \"NONE\"  : Undefined address constant. \n",
          "Error : line 2:  \"NONE\"  \nUndefined address constant.  \n \"NONE\"  does not match any existing label or "
          "program name. \n",
          "Error : line 2:  \"NONE\"  \nUndefined address constant.  \nNeither a label nor a program name it is. \n"}},
        {"NONE", 0,
         {"エラー： 2 行目： アドレス定数  \"NONE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n",
          "エラー： 2 行目： アドレス定数  \"NONE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n",
          "エラー： 2 行目： アドレス定数  \"NONE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n",
          "エラー： 2 行目： \nアドレス定数  \"NONE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n"}},
        {"#1", 1,
         {"Error : line 2:  \"#1\"  A hexadecimal number should be written in four digits. (Spec. of CASL2: 2.3  (4)) \n"
          "It is only 1 digit. \n",
          "Error : line 2:  \"#1\"  \nA hexadecimal number should be written as four digits. \n(CASl2 Spec: 2.3 (4)) \n"
          "It has 1 digit. \n",
          "Error : line 2:  \"#1\"  \nA hexadecimal number should be written as four digits. \n(Spec. of CASL2: 2.3 (4)) \n"
          "It has only 1 digit. \n",
          "Error : line 2: \n \"#1\" : \nA hexadecimal number should be written as four digits. \n(Spec. of CASL2: 2.3 (4)) \n"
          "It has only 1 digit. \n"}},
        {"#", 0, {"# の右に記述がない。\n", "# の右に記述がない。\n", "# の右に記述がない。\n", "# の右に記述がない。\n"}},
        {"#", 1,
         {"Missing a hex value after '#'.\n", "Missing a hex value after '#'.\n",
          "No description is found at the right side of #. \n", "Error : line 2:  \"#\"  \nMissing a value after '#'. \n"}},
        {"#123456", 1,
         {"Error : line 2:  \"#123456\"  A hexadecimal nmuber should be written in four digits. \n(Spec. of CASL2: 2.3 (4)) \n"
          "It is only 6 digits. \n",
          "Error : line 2:  \"#123456\"  A hexadecimal nmuber should be written in four digits. \n(CASL2 Spec: 2.3 (4)) \n"
          "It has 6 digits. \n",
          "Error : line 2:  \"#123456\"  A hexadecimal nmuber should be written in four digits. \n(Spec. of CASL2: 2.3 (4)) \n"
          "It is only 6 digits. \n",
          "Error : line 2:  \"#123456\"  \nA hexadecimal nmuber should be written as four digits. (Spec. of CASL2: 2.3 (4)) \n"
          "It has 6 digits. \n"}},
        {"$AB", 0,
         {"1文字目にアドレス定数で使えない文字がある。\n", "1文字目にアドレス定数で使えない文字がある。\n",
          "エラー： 2 行目：  \"$AB\" \n1　文字目にアドレス定数で使えない文字がある。\n",
          "エラー： 2 行目：  \"$AB\" \n1　文字目にアドレス定数で使えない文字がある。\n"}},
        {"ABCDEFGHIJ", 1,
         {"Error : line 2:  \"ABCDEFGHIJ\" : An address constant must be 1 to 8 characters in length. There are 10 "
          "characters in it. \n",
          "Error : line 2:  \"ABCDEFGHIJ\" : \nAn address constant must be 1 to 8 characters in length. \nIt has 10 "
          "characters.\n",
          "Error : line 2:  \"ABCDEFGHIJ\" : An address constant must be 1 to 8 characters in length. There are 10 "
          "characters in it. \n",
          "Error : line 2: \n \"ABCDEFGHIJ\" : An address constant must be 1 to 8 characters in length. \nThere are 10 "
          "characters in it. \n"}},
    };
    for (const auto& c : cases) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + c.operand);
            // The language is set before Build and Reset, so Out() holds only what this check
            // printed in that language.
            Lang(c.lang);
            Build(c.operand);
            Reset();
            Check<Access>(member);
            EXPECT_EQ(Out(), c.texts[member]);
        });
    }
}

TEST_F(AddressConstantTest, WideRecordsOfWP)
{
    Build("70000");
    Reset();
    Check<line_access::WideBuffer>(3);
    ASSERT_EQ(msgs_.MsgListW.size(), 1u);
    // A decimal above 65535 gives a note: a record of kind 500 labelled "Memo: ", six lines long,
    // starting with the note's line header.
    EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 500);
    EXPECT_EQ(U8(msgs_.MsgListW[0].MsgLabel), "Memo: ");
    EXPECT_EQ(RecLines(0).front(), "Note : line 2: ");
    EXPECT_EQ(RecLines(0).size(), 6u);
    EXPECT_EQ(checker_.NoteKazu, 1);
    // Two errors, one record.
    Build("#123456");
    Reset();
    Check<line_access::WideBuffer>(3);
    // Two errors are counted but filed as one record of three lines, whose subject is the operand
    // in quotes.
    EXPECT_EQ(checker_.ErrorKazu, 2);
    ASSERT_EQ(msgs_.MsgListW.size(), 1u);
    EXPECT_EQ(RecLines(0).size(), 3u);
    EXPECT_EQ(U8(msgs_.MsgListW[0].MsgSubject), " \"#123456\" ");
}

}  // namespace
