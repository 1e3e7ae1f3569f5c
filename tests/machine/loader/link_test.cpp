// The link sequence of every mode, the size check and its messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loader_fixture.h"
#include "machine/loader/link.h"
#include "machine/loader/size_check.h"

namespace loader_test {
namespace {

// Stand-ins for the DC memory words and the address pass: they log their
// calls and, when told, count an error or return a negative value.
struct StepScript {
    std::vector<std::string> calls;
    // Program numbers at which the fakes act, where -1 matches no program, so a fresh script lets
    // every step succeed. error_at_dc and error_at_pass add one to b's ErrorKazu, and
    // negative_at_dc makes the DC step return -1.
    int error_at_dc = -1;
    int negative_at_dc = -1;
    int error_at_pass = -1;
    // SetUp points this at the fresh system's basic data. The fakes dereference it only when an
    // error is scripted for the current program.
    TBasicData* b = nullptr;
};
// One script shared by both fakes, which receive only the program number. SetUp replaces it before
// each test, so no setting carries over from an earlier test.
StepScript g_script;

int FakeDcWords(std::int32_t p)
{
    g_script.calls.push_back("dc" + std::to_string(p));
    if (p == g_script.error_at_dc) ++g_script.b->ErrorKazu;
    return p == g_script.negative_at_dc ? -1 : 0;
}

int FakeAddressPass(std::int32_t p)
{
    g_script.calls.push_back("pass" + std::to_string(p));
    if (p == g_script.error_at_pass) ++g_script.b->ErrorKazu;
    return 0;
}

// Copies a mode's descriptor and swaps in the two fakes. The mode's sequence and its other steps
// run unchanged while these two are logged.
loader::LinkDesc Fake(loader::LinkDesc d)
{
    d.dc_words = FakeDcWords;
    d.address_pass = FakeAddressPass;
    return d;
}

class LinkTest : public LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        // This must follow the base SetUp, which creates o, so that b points into the system this
        // test uses.
        g_script = StepScript{};
        g_script.b = &o->basic;
    }
    // Three programs of two words in both families.
    void Build()
    {
        // Each program is START (one word 0) and RET. After Place, A holds 0-1, B 2-3 and C 4-5,
        // and each family's lines are numbered A 0-2, B 3-5 and C 6-8, with END taking no address.
        Records<WideImage> w(o->basic);
        Records<NarrowImage> n(o->basic);
        for (const char* name : {"A", "B", "C"}) {
            w.Start(name).Add("", "RET").Words({0x8100}).End();
            n.Start(name).Add("", "RET").Words({0x8100}).End();
        }
        w.Place();
        n.Place();
    }
    int Link(const loader::LinkDesc& d)
    {
        sums = 0;
        // The game's sum step copies the basic error count into game_counters and returns it. sums
        // counts how often the link asks for that sum.
        const loader::LinkGame game{game_counters, [this] {
                                        ++sums;
                                        game_counters.ErrorKazu = o->basic.ErrorKazu;
                                        return game_counters.ErrorKazu;
                                    }};
        // Fake(d) builds a fresh copy for each call, so the shared mode descriptors are never
        // changed.
        return loader::RunLink(Fake(d), o->basic, *m, game);
    }
    std::string Calls() const
    {
        std::string text;
        for (const std::string& c : g_script.calls) text += c + " ";
        return text;
    }

    TDspMsgBase game_counters;
    int sums = 0;
};

TEST_F(LinkTest, ACleanLinkLaysEveryProgramInEveryMode)
{
    Build();
    for (const loader::LinkDesc* d : {&loader::kLinkWP, &loader::kLinkNW, &loader::kLinkAP, &loader::kLinkNA}) {
        m->Reset();
        g_script.calls.clear();
        EXPECT_EQ(Link(*d), 0);
        // All three DC steps run before any address pass, in every mode.
        EXPECT_EQ(Calls(), "dc0 dc1 dc2 pass0 pass1 pass2 ");
        EXPECT_EQ(m->Memory[1], 0x8100);
        EXPECT_EQ(m->Memory[5], 0x8100);
        // Only the wide records map addresses to lines in the machine.
        EXPECT_EQ(m->AdrToLine[5], d->wide ? 7 : -1);
    }
}

TEST_F(LinkTest, WhereEachModeStops)
{
    Build();
    struct Case {
        const loader::LinkDesc* d;
        int error_at_dc, negative_at_dc, error_at_pass;
        int result;
        const char* calls;
    };
    const Case cases[] = {
        // "WP" looks at the DC words of each program; the others go on to
        // the address pass, whose error sum catches an error of program 1
        // after program 0's pass.
        {&loader::kLinkWP, 1, -1, -1, -2, "dc0 dc1 "},
        {&loader::kLinkWP, -1, 1, -1, -2, "dc0 dc1 "},
        {&loader::kLinkNW, 1, -1, -1, -1, "dc0 dc1 dc2 pass0 "},
        {&loader::kLinkNW, -1, 1, -1, 0, "dc0 dc1 dc2 pass0 pass1 pass2 "},
        {&loader::kLinkNA, -1, 1, -1, 0, "dc0 dc1 dc2 pass0 pass1 pass2 "},
        {&loader::kLinkAP, -1, -1, 2, -3, "dc0 dc1 dc2 pass0 pass1 pass2 "},
    };
    for (const Case& c : cases) {
        // The fakes add to this count and the link's result depends on it, so each case starts
        // from zero.
        o->basic.ErrorKazu = 0;
        g_script.calls.clear();
        g_script.error_at_dc = c.error_at_dc;
        g_script.negative_at_dc = c.negative_at_dc;
        g_script.error_at_pass = c.error_at_pass;
        m->Reset();
        // Streaming the expected calls names the case that failed.
        EXPECT_EQ(Link(*c.d), c.result) << c.calls;
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(LinkTest, AFailedImageFailsTheLinkInEveryMode)
{
    Build();
    // Program 1's RET line counts three words: its image is inconsistent.
    o->basic.vecSrcW[4].word_kazu = 3;
    // Both families' records are changed, so the inconsistency is present whichever family a mode
    // lays.
    o->basic.vecSrcA[4].word_kazu = 3;
    for (const loader::LinkDesc* d : {&loader::kLinkWP, &loader::kLinkNW, &loader::kLinkAP, &loader::kLinkNA}) {
        o->basic.ErrorKazu = 0;
        m->Reset();
        // One capture per mode, so each search reads only that mode's output.
        platform::ScopedConsoleCapture console;
        EXPECT_EQ(Link(*d), -2);
        EXPECT_NE(console.Text().find("Prg. Error: line=5"), std::string::npos);
        EXPECT_GT(o->basic.ErrorKazu, 0);
    }
}

TEST_F(LinkTest, ATooLargeFileFailsTheSizeCheck)
{
    Build();
    // A and B take two words each, so the total is 2 + 2 + 65032 = 65036, one word past the 65035
    // the size check allows.
    o->basic.vecPrgW[2].PrgWordKazu = 65035 - 4 + 1;
    platform::ScopedConsoleCapture console;
    EXPECT_EQ(Link(loader::kLinkWP), -2);
    EXPECT_EQ(o->basic.ErrorKazu, 1);      // the check's own error, which the loop's sum reads
    EXPECT_EQ(game_counters.ErrorKazu, 1);  // and the one the link adds
    EXPECT_EQ(m->Memory[1], 0);             // nothing laid
}

TEST_F(LoaderTest, SizeCheckLimitsAndMessages)
{
    struct Case {
        std::int32_t total;
        int result;
        const char* wide;
        const char* narrow;
    };
    const std::string need = "Error : : Your program needs ";
    const std::string reserve =
        "The comet2 is a 16-bit machine. So it has 65536 words in all. \n"
        "More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. \n";
    const std::string bits = "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n";
    const Case cases[] = {
        {65035, 0, "", ""},
        {65036, -2, "65036", "65036"},
        {65535, -2, "65535", "65535"},
        {65536, -1, "65536", "65536"},
    };
    for (const Case& c : cases) {
        // Each case gets fresh two-program tables, with the total split as 35 + (total - 35).
        o->basic.vecPrgW.assign(2, PrgDataW{});
        o->basic.vecPrgA.assign(2, PrgDataA{});
        o->basic.vecPrgW[0].PrgWordKazu = o->basic.vecPrgA[0].PrgWordKazu = 35;
        o->basic.vecPrgW[1].PrgWordKazu = o->basic.vecPrgA[1].PrgWordKazu = c.total - 35;
        // The expected texts are English for both values of LangIndex.
        for (int lang : {0, 1}) {
            o->basic.LangIndex = lang;
            o->basic.ErrorKazu = 0;
            platform::ScopedConsoleCapture console;
            // Here 65035 passes, 65036 up to 65535 fail with -2, and 65536 fails with -1, so each
            // boundary is checked.
            EXPECT_EQ(loader::CheckMaxMrySize<WideImage>(o->basic, findings::kWP), c.result);
            const std::string wide = console.Text();
            // Cleared so that narrow holds only the narrow check's output.
            console.Clear();
            EXPECT_EQ(loader::CheckMaxMrySize<NarrowImage>(o->basic, findings::kNA), c.result);
            const std::string narrow = console.Text();
            // Each failing check adds one error, giving two per language pass.
            EXPECT_EQ(o->basic.ErrorKazu, c.result == 0 ? 0 : 2);
            if (c.result == 0) {
                EXPECT_EQ(wide + narrow, "");
            } else if (c.result == -2) {
                EXPECT_EQ(wide, need + c.wide + " words in memory. \n" + reserve);
                EXPECT_EQ(narrow, wide);
            } else {
                EXPECT_EQ(wide, need + c.wide + " words in memory. \n" + bits);
                // On -1, only the narrow message repeats the 65536-word sentence before the 16-bit
                // limit.
                EXPECT_EQ(narrow, need + c.narrow + " words in memory. \n" +
                                      "The comet2 is a 16-bit machine. So it has 65536 words in all. \n" + bits);
            }
        }
    }
    // Filed with the English error label, whatever the language.
    ASSERT_FALSE(o->msgs.MsgListW.empty());
    EXPECT_EQ(o->msgs.MsgListW.back().MsgKind, kMsgKindError);
    EXPECT_EQ(o->msgs.MsgListW.back().MsgLabel, u"Error: ");
}

}  // namespace
}  // namespace loader_test
