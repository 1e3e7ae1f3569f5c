/*
 * Checks the message base class: its prefix tables, its default file names and zeroed counters,
 * and that every construction points pDspFileNames back at the DspFileNames object.
 */
#include "model/message_base.h"

#include <gtest/gtest.h>

#include "platform/codecs.h"

namespace {

struct Derived : TDspMsgBase {
    int LangIndex = 1;
};

TEST(MessageBase, PrefixTable) {
    const TDspMsgBase base;
    const char* const expected[] = {
        "エラー： ", "警告： ", "注意： ", "メモ： ", " 行目： ", " 番目の定数： ",
        "Error : ", "Warning : ", "Note : ", "Note : ", "line ", " Constant Nr=", " constant: ",
    };
    // Every wide prefix has an expected text. Only the first kPrefixACount entries have narrow
    // forms, each at most kPrefixLimit bytes.
    ASSERT_EQ(std::size(expected), TDspMsgBase::kPrefixWCount);
    for (std::size_t i = 0; i < TDspMsgBase::kPrefixWCount; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(platform::Utf16ToUtf8(base.PrefixW[i]), expected[i]);
        if (i < TDspMsgBase::kPrefixACount) {
            // The narrow prefixes are CP932 bytes, not UTF-8.
            EXPECT_EQ(base.PrefixA[i], platform::Utf8ToCp932(expected[i]));
            EXPECT_LE(base.PrefixA[i].size(), TDspMsgBase::kPrefixLimit);
        }
    }
    // One narrow prefix is pinned to literal bytes, so the check does not rest only on the same
    // converter.
    EXPECT_EQ(base.PrefixA[TDspMsgBase::kErrorJ], "\x83\x47\x83\x89\x81\x5b\x81\x46 ");
}

TEST(MessageBase, InitialValuesAndReset) {
    Derived d;
    EXPECT_EQ(d.AssembledFileName, "aaAssembledRegMry.txt");
    EXPECT_EQ(d.ResultantFileName, "aaResultantRegMry.txt");
    EXPECT_EQ(d.ErrorKazu + d.WarningKazu + d.NoteKazu + d.MemoKazu, 0);
    d.ErrorKazu = 2;
    d.WarningKazu = 3;
    d.NoteKazu = 4;
    d.MemoKazu = 5;
    d.ResetMsgCounts();
    EXPECT_EQ(d.ErrorKazu, 0);
    EXPECT_EQ(d.WarningKazu, 0);
    EXPECT_EQ(d.NoteKazu, 0);
    EXPECT_EQ(d.MemoKazu, 0);
}

// The pointer is cleared before each construction: default, base and copy. Each must set it back
// on its own.
TEST(MessageBase, EveryConstructionPointsAtTheBareObject) {
    pDspFileNames = nullptr;
    Derived d;
    EXPECT_EQ(pDspFileNames, &DspFileNames);
    pDspFileNames = nullptr;
    TDspMsgBase bare;
    EXPECT_EQ(pDspFileNames, &DspFileNames);
    pDspFileNames = nullptr;
    Derived copy(d);
    EXPECT_EQ(pDspFileNames, &DspFileNames);
    EXPECT_EQ(pDspFileNames->AssembledFileName, "aaAssembledRegMry.txt");
}

}  // namespace
