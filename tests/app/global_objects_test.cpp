// The long-lived objects of the program: each reachable through its pointer,
// the initial state before the settings are read, and fresh instances in tests.

#include <gtest/gtest.h>

#include <memory>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/message_base.h"
#include "model/mode_index.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "support/fresh_objects.h"

namespace {

// Each global pointer is set. The file-name pointer is the address of DspFileNames itself, and its
// two names hold the defaults shown.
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
    // Index 1 is the one LanguageIndex in the asm cases gives for "en", and no mode string is set
    // yet.
    EXPECT_EQ(pModeIndex->LangIndex, 1);
    EXPECT_EQ(pModeIndex->SimpleTitleIndex, 0);
    EXPECT_EQ(pModeIndex->SilentModeIndex, 0);
    EXPECT_EQ(pSessionData->ModeStr, "");
    EXPECT_EQ(pBasicData->GetIniFileName(), "orvane.ini");
    EXPECT_EQ(pCorrectScode->LabelMaxLen, 8);
    EXPECT_EQ(pLabelSpace->LabelKazu, 0);
    EXPECT_EQ(pMoziCode->CodePage, 0);
}

// While a FreshObjects lives, the globals point at its members. Once it is destroyed at the
// closing brace, they point again at the objects saved before it.
TEST(GlobalObjects, FreshInstancesAreGlobalWhileTheyLive)
{
    TBasicData* const before = pBasicData;
    TCorrectScode* const checker_before = pCorrectScode;
    {
        auto objects = std::make_unique<test_support::FreshObjects>();
        EXPECT_EQ(pBasicData, &objects->basic);
        EXPECT_EQ(pCorrectScode, &objects->checker);
        EXPECT_EQ(pSessionData, &objects->session);
        // Whatever object is built, the file-name pointer stays on the bare object.
        EXPECT_EQ(pDspFileNames, &DspFileNames);
    }
    EXPECT_EQ(pBasicData, before);
    EXPECT_EQ(pCorrectScode, checker_before);
}

}  // namespace
