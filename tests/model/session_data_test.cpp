// The session data: the setters of the menus and settings, and the clear of
// the raw rows.

#include <gtest/gtest.h>

#include "model/session_data.h"
#include "model_test_support.h"

namespace {

TEST(SessionData, SettersOfTheMenusAndSettings)
{
    auto objects = model_test::MakeFreshObjects();
    TSessionData& sd = objects->session;
    sd.SetTextEditorPathStr(2, "vim");
    sd.SetTextEditorPathStr(5, "nano");
    EXPECT_EQ(sd.TextEditorPathStr[2], "vim");
    EXPECT_EQ(sd.TextEditorPathStr[0], "nano");

    sd.SetFightFuncStr("NH");
    EXPECT_EQ(sd.ModeStr, "NH");
    sd.SetLastSrcFile("src/pn1000.txt");
    EXPECT_EQ(sd.GetLastSrcFile(), "src/pn1000.txt");
    EXPECT_EQ(sd.GetLastSrcFileW(), u"src/pn1000.txt");

    sd.RawRowN[0] = "PGM START";
    sd.RawRowN[330] = "overflow row";
    sd.LastStartLine = 3;
    sd.LastEndLine = 9;
    ClearSrcChHGlobal();
    EXPECT_TRUE(sd.RawRowN[0].empty());
    EXPECT_EQ(sd.RawRowN[330], "overflow row");  // only the first 330 rows are emptied
    EXPECT_EQ(sd.LastStartLine, 0);
    EXPECT_EQ(sd.LastEndLine, 0);
}

}  // namespace
