// The dispatcher, the banner and the retry notice.

#include <gtest/gtest.h>

#include <string>

#include "driver/banner.h"
#include "driver/dispatcher.h"
#include "driver/mode_tables.h"
#include "driver_test_support.h"
#include "platform/build_info.h"
#include "platform/console_input.h"

namespace {

using DispatcherTest = driver_test::CapturedDriverTest;

TEST_F(DispatcherTest, ModeNamesAreComparedExactly)
{
    struct Case {
        const char* name;
        ModeLoopFunction loop;
        bool known;
    };
    // "NWW" and "NwW" both lead to the NwW loop. A leading blank, lower case or an empty name is
    // unknown and still yields FightNwW, the loop an unknown name falls back to.
    const Case cases[] = {
        {"NH", FightNH, true},     {"NWW", FightNwW, true},  {"NwW", FightNwW, true},
        {"NaW", FightNaW, true},   {"WP", FightWP, true},    {"AP", FightAP, true},
        {"NA", FightNA, true},     {"NewChH", nullptr, true}, {"NewChWH", nullptr, true},
        {" WP", FightNwW, false},  {"wp", FightNwW, false},  {"", FightNwW, false},
    };
    for (const Case& c : cases) {
        // Seeded with the opposite of the expected flag, so the check below passes only if
        // FindModeLoop writes it.
        bool known = !c.known;
        EXPECT_EQ(FindModeLoop(c.name, known), c.loop) << c.name;
        EXPECT_EQ(known, c.known) << c.name;
        // Only the "NH" menu's Exit and the names that end at once save nothing.
        const bool saves = c.loop != nullptr && c.loop != FightNH;
        EXPECT_EQ(ModeSavesSettings(c.name), saves) << c.name;
    }
}

TEST_F(DispatcherTest, NamesWithoutALoopEndAtOnce)
{
    // "NewChH" and "NewChWH" are known but have no loop, so nothing is printed.
    FightByMode(game_, "NewChH");
    FightByMode(game_, "NewChWH");
    EXPECT_EQ(out_.Text(), "");
}

TEST_F(DispatcherTest, AnUnknownNameRunsTheNwWLoopAfterANotice)
{
    // Empty input, so the NwW loop started after the notice meets end of input.
    platform::ScopedConsoleInput in("");
    FightByMode(game_, "XYZ");
    // rfind at position 0 checks that the output starts with the notice, followed straight by the
    // banner.
    EXPECT_EQ(out_.Text().rfind("FightNwW(); by default.\n\nOrvane  Ver. 4.6.4  ", 0), 0u) << out_.Text();
    EXPECT_NE(out_.Text().find("R_XYZ\n"), std::string::npos);
}

TEST_F(DispatcherTest, ModeChangesRunTheNewLoopAndBannersStopAfterThree)
{
    // WP -> AP -> NA -> NWW, then Exit; the fourth entry prints only an
    // empty line.
    platform::ScopedConsoleInput in("\n7\n3\n\n7\n4\n\n7\n1\n\n123\n");
    // Each "\n7\nN\n" presses Enter, opens the mode selector and picks N (3 is AP, 4 is NA, 1 is
    // NWW); the last "\n123\n" is Exit.
    FightByMode(game_, "WP");
    const std::string word = platform::BuildPlatformWord();
    // Banners appear for WP, AP and NA only.
    EXPECT_EQ(Count("Orvane  Ver. 4.6.4  " + word + "R_"), 3);
    EXPECT_EQ(Count("R_WP\n\nAssembler, Linker, and Simulator\n\n"), 1);
    EXPECT_EQ(Count("R_AP\n"), 1);
    EXPECT_EQ(Count("R_NA\n"), 1);
    EXPECT_EQ(pSessionData->ModeStr, "NWW");
    EXPECT_NE(dir_.Read("orvane.ini").find("FightFunc=NWW\n"), std::string::npos);
}

TEST_F(DispatcherTest, BannerProductLine)
{
    // Index 1 picks the short product line; 7 picks the long one and is set back to 0 after use.
    pBasicData->SimpleTitleIndex = 1;
    DspBanner();
    EXPECT_EQ(out_.Text(), "\nOrvane  Ver. 4.6.4  " + std::string(platform::BuildPlatformWord()) +
                               "R_WP\n\nAssembler & Simulator\n\n");
    out_.Clear();
    pBasicData->SimpleTitleIndex = 7;
    DspBanner();
    EXPECT_NE(out_.Text().find("Assembler, Linker, and Simulator\n"), std::string::npos);
    EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
    // The third banner uses up the count, so the fourth prints just an empty line.
    DspBanner();
    out_.Clear();
    DspBanner();
    EXPECT_EQ(out_.Text(), "\n");
}

TEST_F(DispatcherTest, TryAgainIsJapaneseOnlyForZero)
{
    // Any index other than 0, here 5, prints the English line.
    pSessionData->LangIndex = 5;
    DspTryAgain(*pSessionData);
    pSessionData->LangIndex = 0;
    DspTryAgain(*pSessionData);
    EXPECT_EQ(out_.Text(), "Try it again!\nもう一度\n");
}

}  // namespace
