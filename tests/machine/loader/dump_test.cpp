// The dump files: the word form, the stack rows, the column widths, a file
// that cannot be written, and whole files of one program in both families
// and languages (compared with the files under golden/; run with
// ORVANE_GOLDEN_UPDATE=1 to write them anew, then read them).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "loader_fixture.h"
#include "machine/loader/address_index.h"
#include "machine/loader/char_table_dump_source.h"
#include "machine/loader/dump_word.h"
#include "machine/loader/image_family.h"
#include "machine/loader/dump_writer.h"
#include "machine/loader/memory_image.h"
#include "platform/file_system.h"
#include "support/host_lacks.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#include "support/mount_point.h"
#endif

namespace loader_test {
namespace {

std::string WordForm(int w)
{
    std::string text;
    loader::AppendMryWord(text, w);
    return text;
}

TEST(DumpWord, FiveNotations)
{
    const std::pair<int, const char*> cases[] = {
        {0x0041, " 'A':#0041:   65:   +65: 0000 0000 0100 0001:"},
        {0xFFFF, "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"},
        {-1, "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"},  // an int as held
        {0x0027, " ''':#0027:   39:   +39: 0000 0000 0010 0111:"},
        {0x0020, " ' ':#0020:   32:   +32: 0000 0000 0010 0000:"},
        {0x007F, "    :#007F:  127:  +127: 0000 0000 0111 1111:"},
        {0x0000, "    :#0000:    0:    +0: 0000 0000 0000 0000:"},
        {0x8000, "    :#8000:32768:-32768: 1000 0000 0000 0000:"},
        {0x3042, "    :#3042:12354:+12354: 0011 0000 0100 0010:"},
    };
    for (auto [w, form] : cases) {
        EXPECT_EQ(WordForm(w), form) << w;
        std::ostringstream os;
        DspMryWordA(os, w);
        EXPECT_EQ(os.str(), form);
    }
}

// Every word, its notations written the slow way: the small tables the
// form is made from hold every digit pair, nibble and byte.
TEST(DumpWord, EveryWordMatchesItsNotationsWrittenApart)
{
    for (int w = 0; w <= 0xFFFF; ++w) {
        const std::string chr = w >= 32 && w <= 126 ? std::string{'\'', static_cast<char>(w), '\''} : "   ";
        std::string bits;
        for (int k = 15; k >= 0; --k) {
            if (k % 4 == 3) bits += ' ';
            bits += (w >> k) & 1 ? '1' : '0';
        }
        char expected[64];
        std::snprintf(expected, sizeof expected, " %s:#%04X:%5d:%+6d:%s:", chr.c_str(), static_cast<unsigned>(w), w,
                      w >= 0x8000 ? w - 0x10000 : w, bits.c_str());
        ASSERT_EQ(WordForm(w), expected) << w;
    }
}

// The dumps copy ASCII record text as it is: the codecs must agree, in both
// families, for every ASCII unit (the backslash and tilde of CP932 too).
TEST(DumpText, AsciiRecordTextIsItsOwnUtf8)
{
    std::string narrow;
    std::u16string wide;
    for (int c = 0; c < 0x80; ++c) {
        narrow += static_cast<char>(c);
        wide += static_cast<char16_t>(c);
    }
    std::string from_narrow;
    std::string from_wide;
    loader::AppendUtf8<loader::NarrowImage>(from_narrow, narrow);
    loader::AppendUtf8<loader::WideImage>(from_wide, wide);
    EXPECT_EQ(from_narrow, narrow);
    EXPECT_EQ(from_wide, narrow);
    EXPECT_EQ(loader::NarrowImage::Utf8(narrow), narrow);
    EXPECT_EQ(loader::WideImage::Utf8(wide), narrow);
    // Anything else still goes through the codec.
    std::string mixed;
    loader::AppendUtf8<loader::NarrowImage>(mixed, std::string("A\x82\xa0"));  // "A" and HIRAGANA A in CP932
    EXPECT_EQ(mixed, "A\xe3\x81\x82");
}

TEST_F(LoaderTest, StackRowsReachDownToTheTopOfTheStack)
{
    EXPECT_EQ(loader::LastStackSlotShown(*m), 4);  // an empty stack: #FFFB..#FFFF
    m->StackArea[1] = 5;
    m->SP = 0xFFFE;
    EXPECT_EQ(loader::LastStackSlotShown(*m), 5);  // #FFFA..#FFFF
    // Five zeros pushed on top of it: the rows go on to the top.
    m->SP = 0xFFFE - 5;
    EXPECT_EQ(loader::LastStackSlotShown(*m), 6);
    m->StackArea[9] = 1;
    EXPECT_EQ(loader::LastStackSlotShown(*m), 6);  // popped words below SP may hide
    m->SP = 0x10000;                                // a POP at the empty stack
    EXPECT_EQ(loader::LastStackSlotShown(*m), 5);
    for (int k = 1; k <= 500; ++k) m->StackArea[k] = k;
    m->SP = 0xFFFF - 500;
    EXPECT_EQ(loader::LastStackSlotShown(*m), 500);
}

// Runs a test in a temporary working folder, so that the dump names are
// the bare file names the loops pass.
class InTempFolder {
public:
    InTempFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.Dir()); }
    ~InTempFolder() { std::filesystem::current_path(previous_); }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(dir_.Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    test_support::TempDir dir_;
    std::filesystem::path previous_;
};

const std::string kAssembled = "aaAssembledRegMry.txt";
const std::string kResultant = "aaResultantRegMry.txt";

template <class F>
void BuildGoldenProgram(TBasicData& b)
{
    Records<F> r(b);
    r.Start("MAIN");
    r.Add("", "LD", "GR1,=10").Words({0x1010, 0}).Literal(10);
    r.Add("", "PUSH", "0,GR1").Words({0x7001, 0});
    r.Add("", "CALL", "SUB").Words({0x8000, 18});
    r.Add("", "POP", "GR2").Words({0x7120});
    r.Add("", "ADDA", "GR2,DATA").Words({0x2020, 13});
    r.Add("", "ST", "GR2,RESULT").Words({0x1120, 16});
    r.Add("", "RET").Words({0x8100});
    r.Add("DATA", "DC", "5,'AB'").Dc({{"Dec", 5, ""}, {"CharConst", 0, "AB"}});
    r.Add("RESULT", "DS", "1").DsRun(1);
    r.End();
    r.Start("SUB");
    r.Add("", "LAD", "GR3,='Z'").Words({0x1230, 0}).CharLiteral("Z");
    r.Add("", "RET").Words({0x8100});
    r.End();
    r.Place();
}

// The machine as it stands inside SUB after PUSH and CALL.
void SetRunState(Tcomet2& m)
{
    m.GR[1] = 10;
    m.GR[2] = -3;
    m.GR[3] = 22;
    m.PR = 21;
    m.Fsign = 1;
    m.SP = 0xFFFD;
    m.StackArea[1] = 10;  // PUSH 0,GR1
    m.StackArea[2] = 7;   // CALL's return address
    for (int a : {0, 1, 3, 5, 18, 19}) m.RunKazu[a] = 1;
    m.RunKazu[7] = 12;
    m.MaxRunKazu = 12;
}

struct GoldenCase {
    bool wide;
    int lang;
    bool resultant;
    const char* golden;
};

class DumpGolden : public LoaderTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(DumpGolden, WholeFile)
{
    const GoldenCase& c = GetParam();
    o->basic.LangIndex = m->LangIndex = c.lang;
    o->basic.SrcFilename = "golden.cas";
    InTempFolder folder;
    platform::ScopedConsoleCapture console;
    const std::string name = c.resultant ? kResultant : kAssembled;
    const loader::DumpEnv env{o->basic, *pTimeVcl, kAssembled};
    const auto saved = [] { platform::OutA() << "<saved>"; };
    int result = -1;
    if (c.wide) {
        BuildGoldenProgram<WideImage>(o->basic);
        const loader::ImageCtx ctx{o->basic, *m, findings::kWP};
        ASSERT_EQ(loader::LayProgram<WideImage>(ctx, loader::kImageWide, 0), 0);
        ASSERT_EQ(loader::LayProgram<WideImage>(ctx, loader::kImageWide, 1), 0);
        loader::FillAdrToLine(loader::AddressIndex<WideImage>(o->basic), *m);
        SetRunState(*m);
        const loader::RecordDumpSource<WideImage> source(o->basic, *m, loader::kDumpNW);
        result = loader::WriteRegMryDump(loader::kDumpNW, source, *m, env, name, saved);
    } else {
        BuildGoldenProgram<NarrowImage>(o->basic);
        const loader::ImageCtx ctx{o->basic, *m, findings::kNA};
        ASSERT_EQ(loader::LayProgram<NarrowImage>(ctx, loader::kImageNarrow, 0), 0);
        ASSERT_EQ(loader::LayProgram<NarrowImage>(ctx, loader::kImageNarrow, 1), 0);
        SetRunState(*m);
        const loader::RecordDumpSource<NarrowImage> source(o->basic, *m, loader::kDumpNA);
        result = loader::WriteRegMryDump(loader::kDumpNA, source, *m, env, name, saved);
    }
    EXPECT_EQ(result, 0);
    // The caller's notice once the file is whole; then the narrow time line
    // ends the console's line.
    EXPECT_EQ(console.Text(), c.wide ? "<saved>" : "<saved>\n");

    const std::string actual = folder.Read(name);
    const std::string path = std::string(ORVANE_TEST_DATA_DIR) + "/machine/loader/golden/" + c.golden;
    if (std::getenv("ORVANE_GOLDEN_UPDATE") != nullptr) {
        std::ofstream(path, std::ios::binary) << actual;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected) << path;
}

INSTANTIATE_TEST_SUITE_P(Dumps, DumpGolden,
                         ::testing::Values(GoldenCase{true, 1, true, "wp_en_resultant.txt"},
                                           GoldenCase{true, 0, false, "wp_ja_assembled.txt"},
                                           GoldenCase{false, 1, false, "na_en_assembled.txt"},
                                           GoldenCase{false, 0, true, "na_ja_resultant.txt"}),
                         // Named by their golden file, so that a case keeps its name from run to run.
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(LoaderTest, TheTipHeadsAboutTwoWideDumpsInThreeAndANarrowOneInFour)
{
    for (int r : {0, 1, 2, 3, 4, 6, 8}) {
        EXPECT_EQ(loader::kDumpNW.tip.Shown(r), r % 3 != 0) << r;
        EXPECT_EQ(loader::kDumpNA.tip.Shown(r), r % 4 == 0) << r;
    }
    InTempFolder folder;
    platform::SetRandomForTests([] { return 4; });
    const loader::DumpEnv env{o->basic, *pTimeVcl, kAssembled};
    platform::ScopedConsoleCapture console;
    loader::WriteRegMryDump(loader::kDumpNA, loader::RecordDumpSource<NarrowImage>(o->basic, *m, loader::kDumpNA), *m,
                            env, kAssembled);
    const std::string text = folder.Read(kAssembled);
    EXPECT_EQ(text.substr(0, text.find("Src.")),
              "Open this file using a monospaced font such as MS Gothic.\n"
              "This will make the tabular results easier to read.\n"
              "Font size 10 is recommended when printing on A4 paper.\n"
              "To continue, please close this editor.\n"
              "Press Ctrl+W or Ctrl+Shift+W.\n"
              "//------------------------------------------\n");
}

TEST_F(LoaderTest, ColumnWidthsFollowTheLongestLabelsAndTheLargestCount)
{
    // Two long labels at one address widen the label column of both
    // families; a count of 0 everywhere gives a count column of 2.
    for (bool wide : {true, false}) {
        TBasicData& b = o->basic;
        m->Reset();
        b.vecSrcW.clear();
        b.vecPrgW.clear();
        b.vecSrcA.clear();
        b.vecPrgA.clear();
        auto build = [](auto r) {
            r.Start("MAIN");
            r.Add("LABELONE", "DS", "0").DsRun(0);
            r.Add("LABELTWO", "RET").Words({0x8100});
            r.End();
            r.Place();
        };
        if (wide) {
            build(Records<WideImage>(b));
        } else {
            build(Records<NarrowImage>(b));
        }
        InTempFolder folder;
        const loader::DumpEnv env{b, *pTimeVcl, kAssembled};
        platform::ScopedConsoleCapture console;
        if (wide) {
            loader::LayProgram<WideImage>({b, *m, findings::kWP}, loader::kImageWide, 0);
            loader::FillAdrToLine(loader::AddressIndex<WideImage>(b), *m);
            loader::WriteRegMryDump(loader::kDumpNW, loader::RecordDumpSource<WideImage>(b, *m, loader::kDumpNW), *m,
                                    env, kAssembled);
        } else {
            loader::LayProgram<NarrowImage>({b, *m, findings::kNA}, loader::kImageNarrow, 0);
            loader::WriteRegMryDump(loader::kDumpNA, loader::RecordDumpSource<NarrowImage>(b, *m, loader::kDumpNA),
                                    *m, env, kAssembled);
        }
        const std::string text = folder.Read(kAssembled);
        if (wide) {  // W = 17 + 1
            EXPECT_NE(text.find("\n  Address           Label      Char  Hex"), std::string::npos) << text;
            EXPECT_NE(text.find("\n#0001:    1: LABELONE LABELTWO:    :#8100:33024:-32512: 1000 0001 0000 0000: 0:"
                                "LABELTWO RET \n"),
                      std::string::npos);
            EXPECT_NE(text.find("\n#0002:    2:                  :    :#0000:"), std::string::npos);
            EXPECT_NE(text.find("\n#FFFF:65535:                  :    :#0000:"), std::string::npos);
        } else {  // M = 17
            EXPECT_NE(text.find("\n  Address        Label   Char  Hex"), std::string::npos) << text;
            EXPECT_NE(text.find("\n#0001: LABELONE LABELTWO:    :#8100:33024:-32512: 1000 0001 0000 0000: 0:"
                                "LABELTWO RET \n"),
                      std::string::npos);
            EXPECT_NE(text.find("\n#0002:    2:            :    :#0000:"), std::string::npos);
            EXPECT_NE(text.find("\n#FFFF:65535:            :    :#0000:"), std::string::npos);
        }
    }
}

// A program at the extremes of what widens a dump: long labels, several
// at one address and one past the reserved area; labels and source text
// whose UTF-8 is longer than their columns; an operand field longer than a
// row's buffer; a literal's line written twice; counts of every width.
template <class F>
void BuildWidestProgram(TBasicData& b, Tcomet2& m, const loader::ImageCtx& ctx, const loader::ImageDesc& desc)
{
    Records<F> r(b);
    r.Start("MAIN");
    r.Add(std::string(40, 'A'), "DS", "0").DsRun(0);
    r.Add(std::string(40, 'B'), "LD", "GR1," + std::string(300, 'X')).Words({0x1010, 0});
    r.Add("ラベルｱｲｳ", "LD", "GR1,='あいう',GR2").Words({0x1012, 0}).Literal(7);
    r.Add("", "RET").Words({0x8100});
    r.Add("TAILTAILTAILTAILTAILTAILTAILTAIL", "DS", "0").DsRun(0);
    r.End();
    r.Place();
    ASSERT_EQ(loader::LayProgram<F>(ctx, desc, 0), 0);
    m.RunKazu[0] = INT64_MAX;
    m.RunKazu[1] = INT64_MIN;
    m.RunKazu[3] = -1;
    m.MaxRunKazu = 9;  // as the assembled dump finds it: wider counts than the column
    for (int k = 1; k <= Tcomet2::kStackLimit; ++k) m.StackArea[k] = k;
    m.SP = Tcomet2::kStackTop - Tcomet2::kStackLimit;
}

// The char-table records at their extremes: a row of label names as long as
// a name cell holds, source rows of half-width katakana (three UTF-8 bytes
// for a byte), a row without a label, rows that take turns, and rows up to
// the end of the memory, which a run stored at (a text of several pieces).
void BuildWidestTables(test_support::FreshObjects& o, Tcomet2& m)
{
    o.basic.ClearBasicDataNH();
    for (int r = 0; r < 8; ++r) {
        o.checker.LabelRowCS[static_cast<std::size_t>(r)] = "LABEL" + std::string(8, static_cast<char>('A' + r)) + "Z";
        o.checker.RowAdrCS[static_cast<std::size_t>(r)] = 1;
    }
    o.checker.SetLabelKazuInFile();
    o.labels.CopyLabel(o.checker);
    const std::string katakana(80, '\xB1');
    o.basic.SrcRowN[0] = katakana;
    o.basic.SrcRowN[1] = " " + std::string(79, '\xB2');
    for (std::int32_t a = 0; a < 100; ++a) o.basic.AdrLineN[static_cast<std::size_t>(a)] = a % 2;
    m.maxAdr = 100;
    m.maxStoredAdr = TBasicData::kMaxMemoryN - 1;
    m.RunKazu[0] = INT64_MIN;
}

// The pieces of a dump's text, as the file writer takes them.
std::string Made(const platform::TextInPieces& text)
{
    std::string made;
    text.make([&made](std::string_view piece) {
        made += piece;
        return true;
    });
    return made;
}

// A dump's text is counted before its first byte is written, through the
// rows it is made of, and made again each time the writer asks (after the
// new file ran out of room, into the old one): the same bytes each time,
// its date and tip drawn once though the clock and the random numbers move
// on. A piece the writer refuses ends the making.
class DumpInPieces : public LoaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DumpInPieces, ItsSizeIsCountedAndEveryMakingGivesTheSameBytes)
{
    const std::string_view family = GetParam();
    TBasicData& b = o->basic;
    std::unique_ptr<loader::DumpSource> source;
    const loader::DumpDesc* d = nullptr;
    if (family == "wide") {
        BuildWidestProgram<WideImage>(b, *m, {b, *m, findings::kWP}, loader::kImageWide);
        loader::FillAdrToLine(loader::AddressIndex<WideImage>(b), *m);
        source = std::make_unique<loader::RecordDumpSource<WideImage>>(b, *m, loader::kDumpNW);
        d = &loader::kDumpNW;
    } else if (family == "narrow") {
        BuildWidestProgram<NarrowImage>(b, *m, {b, *m, findings::kNA}, loader::kImageNarrow);
        source = std::make_unique<loader::RecordDumpSource<NarrowImage>>(b, *m, loader::kDumpNA);
        d = &loader::kDumpNA;
    } else {
        BuildWidestTables(*o, *m);
        source = std::make_unique<loader::CharTableDumpSource>(b, o->labels, *m);
        d = &loader::kDumpNH;
    }
    int draws = 0;
    platform::SetRandomForTests([&draws] { return draws++; });  // a tip every other draw, in every family
    int seconds = 0;
    platform::SetLocalNowForTests([&seconds](platform::LocalDateTime& t) {
        t = platform::LocalDateTime{2026, 4, 1, 9, 5, seconds++ % 60, 3};
        return true;
    });
    const loader::DumpEnv env{b, *pTimeVcl, kAssembled};
    for (const std::string& name : {kAssembled, kResultant}) {
        const platform::TextInPieces text = loader::DumpText(*d, *source, *m, env, name);
        const std::string first = Made(text);
        EXPECT_EQ(first.size(), text.size) << name;
        EXPECT_EQ(Made(text), first) << name;
        int pieces = 0;
        text.make([&pieces](std::string_view) {
            ++pieces;
            return false;
        });
        EXPECT_EQ(pieces, 1) << name;
        m->MaxRunKazu = INT64_MAX;  // the resultant dump's counts the widest
    }
}

INSTANTIATE_TEST_SUITE_P(Families, DumpInPieces, ::testing::Values("wide", "narrow", "NH"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A dump that cannot be written, in the working folder.
class DumpFailureTest : public LoaderTest {
protected:
    // The assembled dump of the wide or the narrow writer; a notice that it
    // was saved would show as "<saved>".
    int WriteAssembled(bool wide, const std::string& name = kAssembled)
    {
        const loader::DumpEnv env{o->basic, *pTimeVcl, kAssembled};
        const auto saved = [] { platform::OutA() << "<saved>"; };
        return wide ? loader::WriteRegMryDump(loader::kDumpNW,
                                              loader::RecordDumpSource<WideImage>(o->basic, *m, loader::kDumpNW), *m,
                                              env, name, saved)
                    : loader::WriteRegMryDump(loader::kDumpNA,
                                              loader::RecordDumpSource<NarrowImage>(o->basic, *m, loader::kDumpNA),
                                              *m, env, name, saved);
    }
};

TEST_F(DumpFailureTest, ADumpThatCannotBeWrittenIsReported)
{
    InTempFolder folder;
    std::filesystem::create_directory("aaAssembledRegMry.txt");  // a folder in the file's place
    for (bool wide : {true, false}) {
        platform::ScopedConsoleCapture console;
        platform::ScopedErrorCapture errors;
        const int result = WriteAssembled(wide);
        EXPECT_EQ(result, 1);
        // The caller's notice before it stays open: the report starts a line.
        EXPECT_EQ(console.Text(), "\naaAssembledRegMry.txt does not open.\n");
#ifdef _WIN32
        EXPECT_EQ(errors.Text(), "Msg: Permission denied\n");  // Windows' reason for a folder
#else
        EXPECT_EQ(errors.Text(), "Msg: Is a directory\n");
#endif
        EXPECT_TRUE(std::filesystem::is_directory("aaAssembledRegMry.txt"));  // left as it was
    }
}

// A dump that a device cannot take whole is reported; the user's link to the
// device stays, and so does the device: only a regular file cut short goes.
TEST_F(DumpFailureTest, ADumpThatADeviceRefusesLeavesTheLinkAndTheDevice)
{
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    InTempFolder folder;
    for (bool wide : {true, false}) {
        std::filesystem::create_symlink("/dev/full", kAssembled);
        platform::ScopedConsoleCapture console;
        platform::ScopedErrorCapture errors;
        const int result = WriteAssembled(wide);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(console.Text(), "\naaAssembledRegMry.txt does not open.\n");
        EXPECT_EQ(errors.Text(), "Msg: No space left on device\n");
        EXPECT_TRUE(std::filesystem::is_symlink(kAssembled));
        std::filesystem::remove(kAssembled);
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// What the report of a dump that could not be written says of the file:
// that it does not open where no byte of the last dump changed, or where
// the name no longer leads to the file written; where the dump was written
// in place and lost its old bytes, what is left of it, in the user's
// language, never "only" all of them.
TEST(DumpFailureText, SaysWhatIsLeftOnceTheLastDumpsBytesAreGone)
{
    using Kind = platform::Left::Kind;
    const struct {
        platform::Left left;
        int lang;
        const char* line;
    } cases[] = {
        {{Kind::kAsItWas}, 1, "aaAssembledRegMry.txt does not open."},
        {{Kind::kAsItWas}, 0, "aaAssembledRegMry.txt does not open."},
        {{Kind::kNotThere}, 1, "aaAssembledRegMry.txt does not open."},
        {{Kind::kRemoved}, 1, "aaAssembledRegMry.txt could not be written whole and has been removed."},
        {{Kind::kRemoved}, 0, "aaAssembledRegMry.txt を最後まで書けなかったため、削除しました。"},
        {{Kind::kEmptied}, 1, "aaAssembledRegMry.txt could not be written whole and has been emptied."},
        {{Kind::kEmptied}, 0, "aaAssembledRegMry.txt を最後まで書けなかったため、空にしました。"},
        {{Kind::kNewBytes, 65536}, 1,
         "aaAssembledRegMry.txt could not be written whole: it holds only its first 65536 bytes."},
        {{Kind::kNewBytes, 65536}, 0,
         "aaAssembledRegMry.txt を最後まで書けませんでした。先頭の 65536 バイトだけが入っています。"},
        {{Kind::kNewBytes, 65536, true}, 1,
         "aaAssembledRegMry.txt holds all its 65536 bytes, but their writing could not be finished."},
        {{Kind::kNewBytes, 65536, true}, 0,
         "aaAssembledRegMry.txt には 65536 バイトすべてが入っていますが、書き込みを終えられませんでした。"},
        {{Kind::kOldBytes, 4096}, 1,
         "aaAssembledRegMry.txt could not be written whole: it holds only the first 4096 bytes of the last dump."},
        {{Kind::kOldBytes, 4096}, 0,
         "aaAssembledRegMry.txt を最後まで書けませんでした。前回のダンプの先頭 4096 バイトだけが入っています。"},
        // A file left empty says so, never that it holds its first 0 bytes.
        {{Kind::kNewBytes, 0}, 1, "aaAssembledRegMry.txt could not be written whole and has been emptied."},
        {{Kind::kOldBytes, 0}, 0, "aaAssembledRegMry.txt を最後まで書けなかったため、空にしました。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loader::NotWrittenLine(kAssembled, c.left, c.lang), c.line);
    }
}

#ifndef _WIN32
// A dump written in place (no inode is left for a new file beside it) that
// the size limit would cut short is refused before a byte of the last dump
// changes: its whole size is known first. Root alone mounts the folder.
TEST_F(DumpFailureTest, ADumpInPlacePastTheSizeLimitLeavesTheLastOneAsItWas)
{
    InTempFolder folder;
    std::filesystem::create_directory("full");
    const auto full = test_support::MountPoint::Tmpfs("full", "size=64k,nr_inodes=2");
    if (!full.Mounted()) SKIP_AS_THE_HOST_LACKS() << full.Why();
    const std::string name = "full/" + kAssembled;
    ASSERT_TRUE(platform::WriteWholeFile(name, "LAST"));
    for (int lang : {0, 1}) {
        m->LangIndex = lang;
        {
            const test_support::FileSizeLimit limit(1024);
            platform::ScopedConsoleCapture console;
            platform::ScopedErrorCapture errors;
            EXPECT_EQ(WriteAssembled(true, name), 1);
            EXPECT_EQ(console.Text(), "\nfull/aaAssembledRegMry.txt does not open.\n");
            EXPECT_EQ(errors.Text(), "Msg: File too large\n");
        }
        EXPECT_EQ(folder.Read(name), "LAST");
    }
}

// A dump that cannot be written whole leaves the last one as it was, and
// no other file: the files written may be no larger than a part of it.
TEST_F(DumpFailureTest, ADumpCutShortLeavesTheLastOneAsItWas)
{
    InTempFolder folder;
    for (bool wide : {true, false}) {
        ASSERT_TRUE(platform::WriteWholeFile(kAssembled, "LAST"));
        {
            const test_support::FileSizeLimit limit(1024);
            platform::ScopedConsoleCapture console;
            platform::ScopedErrorCapture errors;
            EXPECT_EQ(WriteAssembled(wide), 1);
            EXPECT_EQ(console.Text(), "\naaAssembledRegMry.txt does not open.\n");
            EXPECT_EQ(errors.Text(), "Msg: File too large\n");
        }
        EXPECT_EQ(folder.Read(kAssembled), "LAST");
        const std::filesystem::directory_iterator entries(".");
        EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
    }
}
#endif

}  // namespace
}  // namespace loader_test
