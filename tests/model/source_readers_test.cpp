// The source readers on fixtures in the encodings they read, and the
// reading notice of the wide modes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/source_readers.h"
#include "model_test_support.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

using model_test::Fixture;
using model_test::FreshObjects;
using model_test::MakeFreshObjects;
using model_test::TempFile;

// The text of the UTF-8-marked and UTF-16 fixtures as the wide readers return it. The UTF-16 files
// add one empty line after these.
const std::vector<std::u16string> kProgramLines = {u"PGM\tSTART", u"; コメント：テスト", u"\tRET", u"\tEND"};

std::vector<std::string> RawTexts(const std::vector<SrcDataA>& lines)
{
    std::vector<std::string> texts;
    // Only RawText is taken, so a whole read compares as one vector.
    for (const SrcDataA& line : lines) texts.push_back(line.RawText);
    return texts;
}

std::vector<std::u16string> RawTexts(const std::vector<SrcDataW>& lines)
{
    std::vector<std::u16string> texts;
    for (const SrcDataW& line : lines) texts.push_back(line.RawText);
    return texts;
}

class Readers : public ::testing::Test {
protected:
    void SetUp() override
    {
        objects_ = MakeFreshObjects();
        // Every test starts from a fresh set of objects with English messages; tests switch to
        // Japanese by setting LangIndex to 0.
        objects_->session.LangIndex = 1;
    }
    // Detects the code as the reading notice does, then reads with the wide
    // reader that the menu would choose.
    int ReadWide(const std::string& path)
    {
        DspReadingMzC(path);
        const std::int32_t cp = objects_->mozi.CodePage;
        // 1200 and 1201 go to the UTF-16 reader. Any other code page, 932 included, goes to the
        // UTF-8 reader, which also reads Shift-JIS content (see
        // ShiftJisFilesReadAfterAMarkKeepTheirFirstBytes).
        return (cp == 1200 || cp == 1201) ? OpenFileUTF16toVecW20TPO(path) : OpenFileUTF8toVecW30TPO(path);
    }
    std::vector<std::u16string> WideLines() const { return RawTexts(objects_->basic.vecSrcW); }
    std::vector<std::string> NarrowLines() const { return RawTexts(objects_->basic.vecSrcA); }

    std::unique_ptr<FreshObjects> objects_;
    // The capture lives as long as the fixture, so everything the readers print is kept from the
    // console.
    platform::ScopedConsoleCapture capture_;
};

// --- narrow reader ("AP", "NA", "NaW") ---

TEST_F(Readers, NarrowReaderDropsCrAndConvertsUtf8ToCp932)
{
    const std::string path = Fixture("ascii_crlf.txt");
    EXPECT_EQ(OpenFileStrA_TPO(path), 0);
    // The CR of each CR LF is dropped and no empty line follows the last one.
    EXPECT_EQ(NarrowLines(), (std::vector<std::string>{"PGM\tSTART", "\tRET", "\tEND"}));
    EXPECT_EQ(capture_.Text(), "\nReading " + path + ". \n");

    // A marked UTF-8 file loses its mark bytes, and the rest is converted to CP932.
    EXPECT_EQ(OpenFileStrA_TPO(Fixture("utf8_bom.txt")), 0);
    const std::vector<std::string> lines = NarrowLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "PGM\tSTART");  // the mark is gone
    EXPECT_EQ(lines[1], platform::Utf8ToCp932("; コメント：テスト"));

    // A Shift-JIS file is taken as it is.
    EXPECT_EQ(OpenFileStrA_TPO(Fixture("cp932_ja.txt")), 0);
    // The bytes stay exactly as they were in the file.
    EXPECT_EQ(NarrowLines(), (std::vector<std::string>{"\x82\xa0\x82\xa2\x82\xa4", "PGM\tSTART"}));
}

TEST_F(Readers, NarrowReaderKeepsTheRecordsWhenTheFileDoesNotOpen)
{
    objects_->basic.vecSrcA.emplace_back(std::string("kept"));
    const std::string missing = Fixture("no_such_file.txt");
    capture_.Clear();
    EXPECT_EQ(OpenFileStrA_TPO(missing), -1);
    // A failed open returns -1 and leaves the records of the earlier read in place.
    EXPECT_EQ(NarrowLines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(capture_.Text(), "\nReading " + missing + ". \n\nThe file " + missing +
                                   " does not open. Misspellings?\nOr the file does not exist there. * \n");

    objects_->session.LangIndex = 0;
    capture_.Clear();
    EXPECT_EQ(OpenFileStrA_TPO(missing), -1);
    // The Japanese text ends with " *" and no space before the newline, unlike the English one.
    EXPECT_EQ(capture_.Text(), "\n'" + missing + "' を読み込みます。 \n\n'" + missing +
                                   "' を開くことができません。 ミススペル あるいは ファイルが存在しない。 *\n");
}

// --- wide readers ("NWW", "WP") ---

TEST_F(Readers, Utf16LittleAndBigEndianGiveTheSameLines)
{
    std::vector<std::u16string> expected = kProgramLines;
    expected.push_back(u"");  // the final CR LF ends a line and leaves an empty one
    EXPECT_EQ(ReadWide(Fixture("utf16le.txt")), 0);
    EXPECT_EQ(WideLines(), expected);
    EXPECT_EQ(ReadWide(Fixture("utf16be.txt")), 0);
    EXPECT_EQ(WideLines(), expected);
}

TEST_F(Readers, Utf16ReaderEndsLinesAtLfAndTheFileAtItsLastUnit)
{
    // The reader is called here without DspReadingMzC, so CodePage is set to the UTF-16 LE value
    // by hand.
    objects_->mozi.CodePage = 1200;
    // A lone LF ends a line, a lone CR stays, U+FFFF is an ordinary unit and
    // the missing byte of an odd-sized file counts as 0xFF.
    const std::u16string text = u"A\nB\rC\r\nD\xFFFF" u"E";
    // The file is built as the LE mark followed by each unit low byte first. The trailing "Z"
    // makes the size odd.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    bytes += "Z";
    const TempFile file(bytes);
    EXPECT_EQ(OpenFileUTF16toVecW20TPO(file.Path()), 0);
    // The last unit joins 0x5A from "Z" with the high byte 0xFF counted for the missing byte,
    // giving U+FF5A.
    EXPECT_EQ(WideLines(), (std::vector<std::u16string>{u"A", u"B\rC", u"D\xFFFF" u"E\xFF5A"}));
}

TEST_F(Readers, Utf8ReaderStripsTheMarkAndTheCrAndAddsNoFinalLine)
{
    EXPECT_EQ(ReadWide(Fixture("utf8_bom.txt")), 0);
    // Unlike the UTF-16 reader, no empty line follows the last line.
    EXPECT_EQ(WideLines(), kProgramLines);

    EXPECT_EQ(ReadWide(Fixture("ascii_crlf.txt")), 0);
    EXPECT_EQ(WideLines(), (std::vector<std::u16string>{u"PGM\tSTART", u"\tRET", u"\tEND"}));

    EXPECT_EQ(ReadWide(Fixture("utf8_nobom_ja.txt")), 0);
    EXPECT_EQ(WideLines(), (std::vector<std::u16string>{u"; あい", u"PGM\tSTART"}));
}

TEST_F(Readers, ShiftJisFilesReadAfterAMarkKeepTheirFirstBytes)
{
    // A marked file is read first. The Shift-JIS read that follows shows that no skipping of mark
    // bytes carries over: its first character still comes out whole.
    EXPECT_EQ(ReadWide(Fixture("utf8_bom.txt")), 0);
    EXPECT_EQ(ReadWide(Fixture("cp932_ja.txt")), 0);
    EXPECT_EQ(objects_->mozi.CodePage, 932);
    EXPECT_EQ(WideLines(), (std::vector<std::u16string>{u"あいう", u"PGM\tSTART"}));

    // Taken as UTF-8 by the count, read as Shift-JIS because it is no UTF-8.
    EXPECT_EQ(ReadWide(Fixture("cp932_kana.txt")), 0);
    // CodePage keeps the count's 65001 even though the text was converted as Shift-JIS.
    EXPECT_EQ(objects_->mozi.CodePage, 65001);
    EXPECT_EQ(WideLines(), (std::vector<std::u16string>{u"; ｱｲｳ", u"PGM\tSTART"}));
}

TEST_F(Readers, WideReadersFileAMessageWhenTheFileDoesNotOpen)
{
    objects_->basic.vecSrcW.emplace_back(std::u16string(u"kept"));
    const std::string missing = Fixture("no_such_file.txt");
    // The subject is the name in UTF-16, wrapped in a space and a quote on each side.
    const std::u16string quoted = u" \"" + platform::Utf8ToUtf16(missing).value() + u"\" ";
    capture_.Clear();

    // The UTF-16 reader fails with -4 and the UTF-8 reader with -3. Each keeps the old lines and
    // files one error record.
    EXPECT_EQ(OpenFileUTF16toVecW20TPO(missing), -4);
    EXPECT_EQ(WideLines(), std::vector<std::u16string>{u"kept"});
    ASSERT_EQ(objects_->msgs.MsgListW.size(), 1u);
    const MsgRecW& rec = objects_->msgs.MsgListW[0];
    EXPECT_EQ(rec.MsgKind, 100);
    EXPECT_EQ(rec.MsgLabel, u"Error: ");
    EXPECT_EQ(rec.MsgSubject, quoted);
    // Each stored line carries its own newline, and the lines print as stored after one leading
    // newline.
    EXPECT_EQ(rec.MsgLines[0], u"The file " + quoted + u" does not open on binary mode. \n");
    EXPECT_EQ(rec.MsgLines[1], u"Misspellings?  \nOr the file does not exist there. *");
    EXPECT_EQ(capture_.Text(), "\nThe file  \"" + missing +
                                   "\"  does not open on binary mode. \nMisspellings?  \n"
                                   "Or the file does not exist there. *\n");

    objects_->session.LangIndex = 0;
    capture_.Clear();
    EXPECT_EQ(OpenFileUTF8toVecW30TPO(missing), -3);
    ASSERT_EQ(objects_->msgs.MsgListW.size(), 2u);
    // The second record takes the Japanese label because LangIndex was changed before it was
    // filed.
    EXPECT_EQ(objects_->msgs.MsgListW[1].MsgLabel, u"エラー： ");
    EXPECT_EQ(capture_.Text(), "\n \"" + missing +
                                   "\"  (binary mode)を開くことができません。 ミススペル あるいは ファイルが存在しない。 *\n");
}

TEST_F(Readers, ReadingNoticeInItsFourForms)
{
    const std::string path = Fixture("utf8_bom.txt");
    // This is the long form, with the name and the code's name, followed by two newlines.
    objects_->basic.SimpleTitleIndex = 2;  // out of range: the long form, and reset to 0
    capture_.Clear();
    DspReadingMzC(path);
    EXPECT_EQ(objects_->basic.SimpleTitleIndex, 0);
    EXPECT_EQ(capture_.Text(), "\n\n* Reading " + path + "   utf-8 with bom(EF BB BF)\n\n");

    objects_->basic.SimpleTitleIndex = 1;
    capture_.Clear();
    DspReadingMzC(path);
    // Index 1 gives the short form, without the code's name.
    EXPECT_EQ(capture_.Text(), "\n\n* Reading " + path + "\n\n");

    objects_->session.LangIndex = 0;
    capture_.Clear();
    DspReadingMzC(path);
    // In Japanese the short form ends with a single newline.
    EXPECT_EQ(capture_.Text(), "\n\n'" + path + "'     を読み込みます。 \n");

    objects_->basic.SimpleTitleIndex = 0;
    capture_.Clear();
    DspReadingMzC(Fixture("ascii_lf.txt"));
    // For a file without a mark the count line comes first. The Japanese long form then ends with
    // the code's name and no newline.
    EXPECT_EQ(capture_.Text(),
              "\nMoziKazu(ascii, sjis, non)=(20, 0, 0)\n\n'" + Fixture("ascii_lf.txt") + "'    sjis");
}

// --- char-table reader ("NH") ---

TEST_F(Readers, CharTableReaderTakesAtMost310Lines)
{
    EXPECT_EQ(OpenFileChH_TPO(Fixture("nh_310.txt")), 0);
    const TSessionData& sd = objects_->session;
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 310);
    EXPECT_EQ(sd.RawRowN[0], "L0\tNOP");
    EXPECT_EQ(sd.RawRowN[309], "L309\tNOP");
    EXPECT_TRUE(sd.RawRowN[310].empty());
    // After the last line read come one empty row and then a row of the single byte 0xFF. An empty
    // file shows the same pattern at rows 0 and 1.
    EXPECT_EQ(sd.RawRowN[311], "\xFF");

    objects_->session.ClearSrcChH();
    capture_.Clear();
    // One line over the limit returns 1 and reads no row, yet MaxLineKazuAText still reads 310.
    EXPECT_EQ(OpenFileChH_TPO(Fixture("nh_311.txt")), 1);
    EXPECT_TRUE(sd.RawRowN[0].empty());  // the rows are not touched
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 310);
    EXPECT_EQ(capture_.Text(), "\nReading " + Fixture("nh_311.txt") +
                                   ".\nNote : There is a limitation to the number of the lines in a source code "
                                   "file. The maximum is 310 lines in a file. There are 311 lines in your source "
                                   "code. You are expected to decrease the lines in your file. \n");

    // The note ends its line in both languages.
    objects_->session.LangIndex = 0;
    capture_.Clear();
    EXPECT_EQ(OpenFileChH_TPO(Fixture("nh_311.txt")), 1);
    // The Japanese text uses the memo label, while the English one uses "Note".
    EXPECT_EQ(capture_.Text(), "\n'" + Fixture("nh_311.txt") +
                                   "' を読み込みます。\nメモ： ソースコードのおおよその制限（一つのファイルにつき） 310行 "
                                   "を超えています。行数を減らす工夫をしてご利用ください。 \n");
}

TEST_F(Readers, CharTableReaderCutsRowsAt80CharactersAndWarnsOnce)
{
    const TSessionData& sd = objects_->session;
    capture_.Clear();
    EXPECT_EQ(OpenFileChH_TPO(Fixture("nh_80_85.txt")), 0);
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 2);
    EXPECT_EQ(sd.RawRowN[0], std::string(80, 'A'));
    EXPECT_EQ(sd.RawRowN[1], std::string(80, 'B'));
    EXPECT_EQ(capture_.Text(), "\nReading " + Fixture("nh_80_85.txt") +
                                   ".\nWarning : line 1: There are 81 characters in the line. The assembler does "
                                   "not read more than 80 characters in a line. (Spec. of orvane): This could "
                                   "cause an error to assemble the line. \n");

    // CR LF line ends count as one character; a 120-character line is read
    // as a piece of 104 characters and one of 16, each a row of its own.
    objects_->session.LangIndex = 0;
    capture_.Clear();
    EXPECT_EQ(OpenFileChH_TPO(Fixture("nh_85_120.txt")), 0);
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 3);
    EXPECT_EQ(sd.RawRowN[0], std::string(80, 'C'));
    EXPECT_EQ(sd.RawRowN[1], std::string(80, 'D'));
    // The 16-character piece is a row of its own, so two lines of text give three rows.
    EXPECT_EQ(sd.RawRowN[2], std::string(16, 'E'));
    EXPECT_TRUE(sd.RawRowN[3].empty());
    EXPECT_EQ(sd.RawRowN[4], "\xFF");
    EXPECT_EQ(capture_.Text(), "\n'" + Fixture("nh_85_120.txt") +
                                   "' を読み込みます。\n警告： 1 行目： 一行の中に 86 文字ある。 ソースコード一行の制限文字数 "
                                   "80 文字（独自仕様）を超えている。 エラーにはなりませんが、制限文字数以上は読み込みません。 \n");
}

TEST_F(Readers, CharTableReaderReportsAFileThatDoesNotOpen)
{
    objects_->session.RawRowN[0] = "kept";
    objects_->basic.MaxLineKazuAText = 7;
    const std::string missing = Fixture("no_such_file.txt");
    capture_.Clear();
    EXPECT_EQ(OpenFileChH_TPO(missing), 1);
    EXPECT_EQ(objects_->session.RawRowN[0], "kept");
    // A failed open returns 1 and keeps the rows, but sets the row count back to 0. Two tagged
    // failure lines print before the notice.
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 0);
    EXPECT_EQ(capture_.Text(), "\nReading " + missing + ".\n5BD36104: Fail to open " + missing +
                                   "\n5BD32222: Fail to open " + missing + "\n\nThe file " + missing +
                                   " does not open. Misspellings?\nOr the file does not exist there.\n");
}

// A file that is there but cannot be read is told from a missing one, with
// its name and the reason, by every reader in both languages. (The tests run
// as root, so a folder and a FIFO stand for a file without permission.) A
// link that loops or leads nowhere is such a file too. A name behind a
// folder that loops is not said to be there.
TEST_F(Readers, EveryReaderSaysWhyAFileThatIsThereCannotBeRead)
{
#ifdef _WIN32
    // The test needs FIFOs and symbolic links, which it creates only on Linux.
    GTEST_SKIP() << "FIFOs and links are Linux's";
#else
    test_support::TempDir dir;
    const std::string folder = dir.Path("folder.txt");
    const std::string fifo = dir.Path("fifo.txt");
    const std::string loop = dir.Path("a.cas");
    const std::string dangling = dir.Path("dangling.cas");
    const std::string behind_a_loop = dir.Path("lp/x.cas");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("b.cas", loop);
    std::filesystem::create_symlink("a.cas", dir.Path("b.cas"));
    std::filesystem::create_symlink("nothing.cas", dangling);
    std::filesystem::create_symlink("loopdir", dir.Path("lp"));
    // a.cas and b.cas lead to each other, dangling.cas leads to a missing name, and lp and loopdir
    // lead to each other, so lp/x.cas can never be reached.
    std::filesystem::create_symlink("lp", dir.Path("loopdir"));
    // Per reader and language: the reader, its result, and its text for the
    // name n and the sentence w that says why.
    using Text = std::function<std::string(const std::string&, const std::string&)>;
    struct Reader {
        int lang;
        int (*read)(const std::string&);
        int result;
        // Per reader: the language index, the reader, the result it gives for a file it cannot
        // open, and a builder of its whole printed text.
        Text text;
    };
    // Each reader gives the same result here as for a missing file; only the sentence that says
    // why differs.
    const Reader readers[] = {
        {1, OpenFileChH_TPO, 1,
         [](const std::string& n, const std::string& w) {
             return "\nReading " + n + ".\n5BD36104: Fail to open " + n + "\n5BD32222: Fail to open " + n +
                    "\n\nThe file " + n + " does not open. " + w + "\n";
         }},
        {1, OpenFileStrA_TPO, -1,
         [](const std::string& n, const std::string& w) {
             return "\nReading " + n + ". \n\nThe file " + n + " does not open. " + w + " * \n";
         }},
        {1, OpenFileUTF8toVecW30TPO, -3,
         [](const std::string& n, const std::string& w) {
             return "\nThe file  \"" + n + "\"  does not open on binary mode. \n" + w + " *\n";
         }},
        {0, OpenFileChH_TPO, 1,
         [](const std::string& n, const std::string& w) {
             return "\n'" + n + "' を読み込みます。\n5BD36104: Fail to open " + n + "\n5BD32222: Fail to open " + n +
                    "\n\n'" + n + "' を開くことができません。 " + w + "\n";
         }},
        {0, OpenFileStrA_TPO, -1,
         [](const std::string& n, const std::string& w) {
             return "\n'" + n + "' を読み込みます。 \n\n'" + n + "' を開くことができません。 " + w + " *\n";
         }},
        {0, OpenFileUTF16toVecW20TPO, -4,
         [](const std::string& n, const std::string& w) {
             return "\n \"" + n + "\"  (binary mode)を開くことができません。 " + w + " *\n";
         }},
    };
    // The English and the Japanese sentence for a file that exists but cannot be read.
    const auto there = [](const std::string& reason, const std::string& reason_ja) {
        return std::pair{"It exists but cannot be read: " + reason + ".",
                         "ファイルはありますが読み込めません（" + reason_ja + "）。"};
    };
    const std::string loops = "Too many levels of symbolic links";
    const std::pair<const std::string&, std::pair<std::string, std::string>> cases[] = {
        {folder, there("Is a directory", "Is a directory")},
        {fifo, there("Not a regular file (a FIFO)", "Not a regular file (a FIFO)")},
        {loop, there(loops, loops)},
        {dangling, there("The link points to a missing file", "リンク先のファイルがありません")},
        {behind_a_loop, {"It cannot be reached: " + loops + ".", "ファイルまでたどり着けません（" + loops + "）。"}},
    };
    for (const auto& [name, why] : cases) {
        for (const Reader& reader : readers) {
            objects_->session.LangIndex = reader.lang;
            capture_.Clear();
            EXPECT_EQ(reader.read(name), reader.result) << name;
            // Every case runs through every reader, and the Japanese sentence is chosen when the
            // language index is 0.
            EXPECT_EQ(capture_.Text(), reader.text(name, reader.lang == 0 ? why.second : why.first));
        }
    }
#endif
}

TEST_F(Readers, CharTableReaderOnAnEmptyFile)
{
    const TempFile empty("");
    EXPECT_EQ(OpenFileChH_TPO(empty.Path()), 0);
    EXPECT_EQ(objects_->basic.MaxLineKazuAText, 0);
    EXPECT_TRUE(objects_->session.RawRowN[0].empty());
    // An empty file reads as success with no rows. Row 1 holds the 0xFF byte that follows the
    // empty row.
    EXPECT_EQ(objects_->session.RawRowN[1], "\xFF");
}

}  // namespace
