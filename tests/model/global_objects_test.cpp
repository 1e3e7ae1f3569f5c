// The long-lived objects: each reachable through its pointer, the initial
// state before the settings are read, and fresh instances in tests.

#include <gtest/gtest.h>

#include "model/global_objects.h"
#include "model_test_support.h"

namespace {

TEST(GlobalObjects, EveryPointerLeadsToItsObject)
{
    EXPECT_NE(pBasicData, nullptr);
    EXPECT_NE(pMsgList, nullptr);
    EXPECT_NE(pModeIndex, nullptr);
    EXPECT_NE(pMoziCode, nullptr);
    EXPECT_NE(pTimeVcl, nullptr);
    EXPECT_EQ(pDspFileNames, &DspFileNames);
    EXPECT_NE(pSessionData, nullptr);
    EXPECT_NE(pComet2, nullptr);
    EXPECT_NE(pCorrectScode, nullptr);
    EXPECT_NE(pLabelSpace, nullptr);
    EXPECT_EQ(pDspFileNames->AssembledFileName, "aaAssembledRegMry.txt");
    EXPECT_EQ(pDspFileNames->ResultantFileName, "aaResultantRegMry.txt");
}

TEST(GlobalObjects, StartUpSelectsTheFullMenuAndEnglishWithoutAMode)
{
    EXPECT_EQ(pModeIndex->LangIndex, 1);
    EXPECT_EQ(pModeIndex->SimpleTitleIndex, 0);
    EXPECT_EQ(pModeIndex->SilentModeIndex, 0);
    EXPECT_EQ(pSessionData->ModeStr, "");
    EXPECT_EQ(pBasicData->GetIniFileName(), "orvane.ini");
    EXPECT_EQ(pCorrectScode->LabelMaxLen, 8);
    EXPECT_EQ(pLabelSpace->LabelKazu, 0);
    EXPECT_EQ(pMoziCode->CodePage, 0);
}

TEST(GlobalObjects, FreshInstancesAreGlobalWhileTheyLive)
{
    TBasicData* const before = pBasicData;
    TCorrectScode* const checker_before = pCorrectScode;
    {
        auto objects = model_test::MakeFreshObjects();
        EXPECT_EQ(pBasicData, &objects->basic);
        EXPECT_EQ(pCorrectScode, &objects->checker);
        EXPECT_EQ(pSessionData, &objects->session);
        // Whatever object is built, the file-name pointer stays on the bare object.
        EXPECT_EQ(pDspFileNames, &DspFileNames);
    }
    EXPECT_EQ(pBasicData, before);
    EXPECT_EQ(pCorrectScode, checker_before);
}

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
