// Character-code detection: byte-order marks first, then UTF-8 validity and
// the Shift-JIS byte count.

#include <gtest/gtest.h>

#include <string>

#include "model/MoziCode/mozi_code.h"
#include "model_test_support.h"
#include "platform/console_sink.h"

namespace {

using model_test::Fixture;
using model_test::MakeFreshObjects;
using model_test::TempFile;

// The four fields of the record after one detection, gathered so that one case row compares them
// all. Kind reads 3 for the UTF-8 mark, 2 for either UTF-16 mark and 0 without a mark, as the
// cases below expect.
struct Detected {
    std::string bom;
    std::int32_t kind;
    std::int32_t code_page;
    std::string description;
};

// What DspReadingMzC does: the mark, else the byte count.
Detected Detect(TMoziCode& mc, const std::string& path)
{
    const std::string bom = mc.DetBOM_MzC(path);
    // Only an empty mark text sends the file on to the byte count, so a file with a mark keeps the
    // code page its mark gave.
    if (bom.empty()) mc.Det_sjisMzC(path);
    // The result comes from the record's fields, which both steps write, not from their return
    // values. Det_sjisMzC returns -1 for a file it takes as UTF-8 while CodePage becomes 65001.
    return Detected{mc.BomText, mc.MoziKind, mc.CodePage, mc.MoziCodeName};
}

TEST(MoziCode, StartsEmpty)
{
    const TMoziCode mc;
    EXPECT_EQ(mc.MoziKind, 0);
    EXPECT_EQ(mc.CodePage, 0);
    EXPECT_EQ(mc.BomText, "");
    EXPECT_EQ(mc.MoziCodeName, "");
}

TEST(MoziCode, DetectsTheFixtures)
{
    struct Case {
        const char* file;
        Detected expected;
    };
    // Without a mark the kind stays 0 and only the code page and the name differ. The ASCII-only
    // file ends as 932, not 65001.
    const Case cases[] = {
        {"ascii_lf.txt", {"", 0, 932, "sjis"}},
        {"utf8_nobom_ja.txt", {"", 0, 65001, "utf-8"}},  // passes the Shift-JIS count, but is UTF-8
        {"cp932_kana.txt", {"", 0, 65001, "utf-8"}},     // half-width katakana count as "non"
        {"cp932_ja.txt", {"", 0, 932, "sjis"}},
        {"utf8_bom.txt", {"EFBBBF", 3, 65001, "utf-8 with bom(EF BB BF)"}},
        {"utf16le.txt", {"FFFE", 2, 1200, "utf-16 le(FF FE)"}},
        {"utf16be.txt", {"FEFF", 2, 1201, "utf-16 be(FE FF)"}},
    };
    auto objects = MakeFreshObjects();
    platform::ScopedConsoleCapture capture;
    for (const Case& c : cases) {
        // One record serves every case in turn. The checks hold because DetBOM_MzC resets the mark
        // text and kind when there is no mark, and the count then sets the code page.
        const Detected got = Detect(objects->mozi, Fixture(c.file));
        EXPECT_EQ(got.bom, c.expected.bom) << c.file;
        EXPECT_EQ(got.kind, c.expected.kind) << c.file;
        EXPECT_EQ(got.code_page, c.expected.code_page) << c.file;
        EXPECT_EQ(got.description, c.expected.description) << c.file;
        std::u16string widened(got.description.begin(), got.description.end());
        // The names are ASCII, so widening them char by char gives the UTF-16 text that
        // MoziCodeNameW must hold.
        EXPECT_EQ(objects->mozi.MoziCodeNameW, widened) << c.file;
    }
}

TEST(MoziCode, PrintsTheByteCounts)
{
    auto objects = MakeFreshObjects();
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(objects->mozi.DetBOM_MzC(Fixture("utf8_nobom_ja.txt")), "");
    EXPECT_EQ(objects->mozi.Det_sjisMzC(Fixture("utf8_nobom_ja.txt")), -1);
    // Only this first capture starts with a newline; it also holds whatever DetBOM_MzC printed.
    // The UTF-8 file and the Shift-JIS file at 119 give the same count (13, 3, 0) yet return -1
    // and 932, so the count alone does not decide.
    EXPECT_EQ(capture.Text(), "\nMoziKazu(ascii, sjis, non)=(13, 3, 0)\n");
    capture.Clear();
    EXPECT_EQ(objects->mozi.Det_sjisMzC(Fixture("cp932_kana.txt")), -1);
    EXPECT_EQ(capture.Text(), "MoziKazu(ascii, sjis, non)=(15, 0, 3)\n");
    capture.Clear();
    EXPECT_EQ(objects->mozi.Det_sjisMzC(Fixture("cp932_ja.txt")), 932);
    EXPECT_EQ(capture.Text(), "MoziKazu(ascii, sjis, non)=(13, 3, 0)\n");
}

TEST(MoziCode, EdgesOfTheMarkAndTheCount)
{
    auto objects = MakeFreshObjects();
    TMoziCode& mc = objects->mozi;
    platform::ScopedConsoleCapture capture;

    const TempFile empty("");
    EXPECT_EQ(mc.DetBOM_MzC(empty.Path()), "");
    capture.Clear();
    // Zero bytes count as zero of each kind and end as 932, the same as an ASCII-only file.
    EXPECT_EQ(mc.Det_sjisMzC(empty.Path()), 932);
    EXPECT_EQ(capture.Text(), "MoziKazu(ascii, sjis, non)=(0, 0, 0)\n");

    // Two of the three bytes of the UTF-8 mark are not a mark, so the kind stays 0.
    const TempFile ef_bb(std::string("\xEF\xBB" "A", 3));
    EXPECT_EQ(mc.DetBOM_MzC(ef_bb.Path()), "");
    EXPECT_EQ(mc.MoziKind, 0);

    const TempFile ff_fe_00_00(std::string("\xFF\xFE\x00\x00", 4));
    // FF FE followed by two zero bytes is taken as the two-byte UTF-16 LE mark.
    EXPECT_EQ(mc.DetBOM_MzC(ff_fe_00_00.Path()), "FFFE");
    EXPECT_EQ(mc.CodePage, 1200);

    // Without a mark the code page stays until the count decides it.
    const TempFile plain("LD");
    EXPECT_EQ(mc.DetBOM_MzC(plain.Path()), "");
    EXPECT_EQ(mc.MoziKind, 0);
    EXPECT_EQ(mc.BomText, "");
    EXPECT_EQ(mc.CodePage, 1200);
    // Until the count runs, the name reads "utf-8 or sjis" while CodePage still holds 1200 from
    // the file before.
    EXPECT_EQ(mc.MoziCodeName, "utf-8 or sjis");
}

TEST(MoziCode, UnreadableFilesLeaveTheRecordAsItWas)
{
    auto objects = MakeFreshObjects();
    TMoziCode& mc = objects->mozi;
    platform::ScopedConsoleCapture capture;
    // The record is first filled with the UTF-8 mark's values, so the checks at the end show that
    // none of the failures below changed them.
    Detect(mc, Fixture("utf8_bom.txt"));
    capture.Clear();

    EXPECT_EQ(mc.DetBOM_MzC(""), "");
    EXPECT_EQ(capture.Text(), "fname is empty.\n");
    capture.Clear();
    const std::string missing = Fixture("no_such_file.txt");
    EXPECT_EQ(mc.DetBOM_MzC(missing), "");
    // DetBOM_MzC prefixes its report with "Error: ", while Det_sjisMzC does not. Det_sjisMzC
    // returns -1, the same value it gives for a UTF-8 file.
    EXPECT_EQ(capture.Text(), "Error: Fail to open " + missing + ".\n");
    capture.Clear();
    EXPECT_EQ(mc.Det_sjisMzC(missing), -1);
    EXPECT_EQ(capture.Text(), "Fail to open " + missing + ".\n");
    // A folder does not open as a file either.
    EXPECT_EQ(mc.DetBOM_MzC(std::string(ORVANE_TEST_DATA_DIR)), "");

    EXPECT_EQ(mc.BomText, "EFBBBF");
    EXPECT_EQ(mc.MoziKind, 3);
    EXPECT_EQ(mc.CodePage, 65001);
}

TEST(MoziCode, ShiftJisToUtf16)
{
    EXPECT_EQ(shift_jis_to_utf_16("\x82\xa0" "A"), u"あA");
    // An empty input gives an empty result rather than a failure.
    EXPECT_EQ(shift_jis_to_utf_16(""), u"");
}

}  // namespace
