/*
 * Tests TMsgList and its records: the labels per message kind in two languages, the global pointer
 * that a list sets while it lives, the printing of stored records, and the helper texts that name
 * a source location. DspMsgList walks MsgListW in order. For each record it prints the numbered
 * lines up to the first empty one and then one text line. ClearMsgList empties both the wide and
 * the narrow list.
 */
#include "model/msg_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

TEST(MsgList, LabelsPerKindAndLanguage) {
    TMsgList list;
    const struct {
        std::int32_t kind;
        const char16_t* ja;
        const char16_t* en;
    } cases[] = {
        {kMsgKindError, u"エラー： ", u"Error: "},   {kMsgKindWarning, u"警告： ", u"Warning: "},
        {kMsgKindNote, u"注意： ", u"Note: "},       {kMsgKindMemo, u"メモ； ", u"Memo: "},
        {kMsgKindPrgError, u"", u""},              {0, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(list.LabelOfKind(c.kind, 0), c.ja);
        EXPECT_EQ(list.LabelOfKind(c.kind, 1), c.en);
        // Kind 0 and the program-error kind have no label in either language.
        EXPECT_EQ(list.LabelOfKind(c.kind, 5), c.en);  // any index but 0 is English
    }
    // The same labels can also be reached directly through the arrays by their named index.
    EXPECT_EQ(list.MsgLabelJ[TMsgList::kLabelSpec], u"仕様 ");
    EXPECT_EQ(list.MsgLabelE[TMsgList::kLabelDebug], u"_DEBUG: ");
}

TEST(MsgList, NarrowRecordLabelsAreCp932) {
    const MsgRecA rec;
    EXPECT_EQ(rec.MsgKind, 0);
    EXPECT_EQ(rec.MsgLine, 0);
    EXPECT_EQ(platform::Cp932ToUtf8(rec.MsgLabels[0]), "エラー： ");
    EXPECT_EQ(platform::Cp932ToUtf8(rec.MsgLabels[3]), "メモ； ");
    // The narrow labels hold four Japanese entries and then four English ones: index 3 and index 7
    // both give the memo label.
    EXPECT_EQ(rec.MsgLabels[7], "Memo: ");
    EXPECT_TRUE(rec.MsgLines[0].empty());
}

TEST(MsgList, ConstructionPointsTheGlobalPointerAndGivesItBack) {
    TMsgList* before = pMsgList;
    {
        TMsgList list;
        EXPECT_EQ(pMsgList, &list);
    }
    // On destruction the list restores the value it found, so a short-lived list does not leave
    // pMsgList pointing at a destroyed object.
    EXPECT_EQ(pMsgList, before);
}

TEST(MsgList, DspMsgListPrintsLinesThenTheTextLine) {
    TMsgList list;
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(list.DspMsgList(), 0);
    EXPECT_EQ(capture.Text(), "");  // an empty list prints nothing

    // The text line of a record is printed even when empty, which gives the leading newline of the
    // expected output.
    MsgRecW bare;  // no lines, no text line: one empty line
    list.MsgListW.push_back(bare);

    MsgRecW two;
    two.MsgKind = kMsgKindError;
    two.MsgLine = 4;
    two.MsgLabel = u"Error: ";
    two.MsgSubject = u" \"X\" ";
    two.MsgLines[0] = u"first";
    two.MsgLines[1] = u"second";
    two.MsgLines[3] = u"after a gap";  // never printed: printing stops at the first empty line
    two.MsgTextW = u"wide text";
    list.MsgListW.push_back(two);

    MsgRecW narrow;
    narrow.MsgLines[0] = u"n";
    // A non-empty MsgTextA is converted from CP932 and printed in place of MsgTextW.
    narrow.MsgTextA = "narrow \x82\xa0";  // CP932
    narrow.MsgTextW = u"not printed";
    list.MsgListW.push_back(narrow);

    MsgRecW full;
    // With all nine lines filled every line prints, and the empty text line adds the final
    // newline.
    for (std::size_t i = 0; i < kMsgLineCount; ++i) full.MsgLines[i] = u"L" + std::u16string(1, char16_t(u'1' + i));
    list.MsgListW.push_back(full);

    EXPECT_EQ(list.DspMsgList(), 0);
    EXPECT_EQ(capture.Text(),
              "\n"
              "first\nsecond\nwide text\n"
              "n\nnarrow あ\n"
              "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9\n\n");

    list.MsgListA.emplace_back();
    // ClearMsgList also empties the narrow list, not only MsgListW.
    list.ClearMsgList();
    EXPECT_TRUE(list.MsgListW.empty());
    EXPECT_TRUE(list.MsgListA.empty());
}

TEST(MsgList, RecordLinesReadEmptyUntilWrittenAndStayWithinTheirCount) {
    MsgRecW rec;
    rec.MsgLines[2] = u"third";
    const MsgRecW& view = rec;
    std::vector<std::u16string> seen(view.MsgLines.begin(), view.MsgLines.end());
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"", u"", u"third", u"", u"", u"", u"", u"", u""}));
    EXPECT_EQ(view.MsgLines.at(kMsgLineCount - 1), u"");
    // Both the index operator and at() throw std::out_of_range one past the line count.
    EXPECT_THROW(rec.MsgLines[kMsgLineCount], std::out_of_range);
    EXPECT_THROW(view.MsgLines.at(kMsgLineCount), std::out_of_range);

    // A copy is independent of its original.
    MsgRecW copy = rec;
    copy.MsgLines[2] = u"changed";
    EXPECT_EQ(rec.MsgLines[2], u"third");
}

TEST(MsgList, LocationTexts) {
    EXPECT_EQ(SrcLineLocStr("GetSetCS", 228), "GetSetCS line=228 ");
    EXPECT_EQ(SrcLineLocStrEx("GetSetCS", 228, ""), "GetSetCS line=228 ");
    EXPECT_EQ(SrcLineLocStrEx("CkLabel", -1, "tag"), "CkLabel line=-1 tag");
    // For these inputs MsgLocationStr gives an empty text.
    EXPECT_EQ(MsgLocationStr("id", "func", "file"), "");
}

}  // namespace
