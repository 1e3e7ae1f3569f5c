// What may follow GRn in the second operand of the r1,r2 form: nothing, a
// comment after a blank, a comma of no use, a third operand to drop; or the
// name is invalid. The wide pipelines file records of the findings.

#include "instructions/operands/second_register.h"

#include <vector>

#include "operand_test_support.h"

namespace operand_test {
namespace {

class SecondRegister : public OperandTest {
protected:
    int Run(Pipe p, const Slots& slots)
    {
        MakeLine(p, slots);
        return InPipe(
            p, [&]<class A>(const auto& d) { return operands::CheckSecondRegister<A>(ctx, d, kLine); });
    }
};

// Printed in every pipeline when a blank follows the register; the cases count it in MemoKazu, not
// NoteKazu.
constexpr const char* kNote = "Note : line 5: When there is a space at the right side of the 2nd operand register, "
                              "the following in the line is regarded as a comment. \n";

// "{}" is replaced by slot 2 as given; AP adds a blank line at the end, and NA breaks the line
// after the line number and says "required".
constexpr PerPipe kBadName{
    .all = "Error :  \"{}\" line 5: A valid general register name is expected. \n",
    .ap = "Error :  \"{}\" line 5: A valid general register name is expected. \n\n",
    .na = "Error :  \"{}\" line 5: \nA valid general register name is required. \n",
};

TEST_F(SecondRegister, WhatMayFollowTheRegister)
{
    // after holds all four slots once the check has run: a blank or tab after GR2 cuts slot 2 to
    // "GR2" and clears slots 3 and 4; a lone comma stays with a warning; a comma before a third
    // operand is removed with that operand, slot 4 kept; an invalid name returns 1 and leaves
    // every slot as it was.
    const struct {
        Slots slots;
        int result;
        Slots after;
        int errors;
        int warnings;
        int memos;
        PerPipe out;  // "{}" stands for text 2 as given
    } cases[] = {
        {{"GR1,", "GR2", "", "X"}, 0, {"GR1,", "GR2", "", ""}, 0, 0, 0, {}},
        {{"GR1,", "GR2 ,", "X", "Y"}, 0, {"GR1,", "GR2", "", ""}, 0, 0, 1, {.all = kNote}},
        {{"GR1,", "GR2\t,", "X"}, 0, {"GR1,", "GR2", "", ""}, 0, 0, 1, {.all = kNote}},
        // A comma and nothing after it: warned; the comma stays.
        {{"GR1,", "GR2,", "", "Y"}, 0, {"GR1,", "GR2,", "", "Y"}, 0, 1, 0,
         {.all = "Warning : line 5: A comma is of no use at the right side of the 2nd operand register. \n"
                 "The comma should be deleted or replaced with a space or semicolon.\n\n",
          .ap = "Warning : line 5: \n"
                "A comma is of no use at the right side of the 2nd operand register. \n"
                "The comma should be deleted or replace with a space or semicolon.\n\n",
          .wp = "Warning : line 5: A comma is of no use at the right side of the 2nd operand register. \n"
                "The comma should be deleted or replaced a space or a semicolon.\n"}},
        // A comma and a third operand: both dropped.
        {{"GR1,", "GR2,", "GR3", "Y"}, 0, {"GR1,", "GR2", "", "Y"}, 0, 1, 0,
         {.all = "Warning : line 5: The comma is of no use at the right side of the 2nd operand register. \n"
                 "The comma should be deleted or replaced with a space or semicolon.\n",
          .ap = "Warning : line 5: The comma is of no use at the right side of the 2nd operand register. \n"
                "The comma should be deleted or replace with a space or semicolon.\n",
          .nw = "Warning : line 5: The comma is of no use at the right side of the 2nd operand register. \n"
                "The comma should be deleted or replaced with a space or semicolon. \n",
          .wp = "Warning : line 5: The comma is of no use at the right side of the 2nd operand register. \n"
                "The comma should be deleted or replaced with a space or semicolon.\n\n"}},
        {{"GR1,", "GR2 X", "Y"}, 1, {"GR1,", "GR2 X", "Y"}, 1, 0, 0, kBadName},
        {{"GR1,", "GR2,GR3"}, 1, {"GR1,", "GR2,GR3"}, 1, 0, 0, kBadName},
        {{"GR1,", "GR12"}, 1, {"GR1,", "GR12"}, 1, 0, 0, kBadName},
        {{"GR1,", "GR2X", "", "Z"}, 1, {"GR1,", "GR2X", "", "Z"}, 1, 0, 0, kBadName},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " [" + c.slots[1] + "]");
            EXPECT_EQ(Run(p, c.slots), c.result);
            // Slots are read back in UTF-8 from whichever storage ran, and the streamed k names
            // the slot on failure.
            for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(Slot(k), c.after[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(o.checker.ErrorKazu, c.errors);
            EXPECT_EQ(o.checker.WarningKazu, c.warnings);
            EXPECT_EQ(o.checker.MemoKazu, c.memos);
            // None of these findings uses the note counter.
            EXPECT_EQ(o.checker.NoteKazu, 0);
            std::string out = c.out.For(p);
            if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, c.slots[1]);
            EXPECT_EQ(Out(), out);
            // The wide pipelines file exactly one record for each case that prints anything; the
            // narrow ones file none.
            EXPECT_EQ(o.msgs.MsgListW.size(), IsWide(p) && !out.empty() ? 1u : 0u);
            EXPECT_EQ(Words().kazu, 0);  // the caller encodes the line
        }
    }
}

// A full-width space after GRn: the error, then the full-width check of the
// pipeline on the same text, with its own count.
TEST_F(SecondRegister, FullWidthSpaceAfterTheError)
{
    // Each pipeline first measures what its full-width space service prints for the same slot
    // text, then expects the check to print its own error followed by exactly that.
    for (Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        // MakeLine clears the console, so ZenSpaceServiceOut starts empty as it requires; it
        // restores the counts and records itself.
        MakeLine(p, {});
        const std::string zen = ZenSpaceServiceOut(p, false, "GR2　");
        // If the service printed nothing, the comparison below could not tell the service's part
        // from the error's.
        ASSERT_FALSE(zen.empty());
        EXPECT_EQ(Run(p, {"GR1,", "GR2　"}), 1);
        // One error from the invalid name and one counted by the full-width service.
        EXPECT_EQ(o.checker.ErrorKazu, 2);
        std::string error = kBadName.For(p);
        error.replace(error.find("{}"), 2, "GR2　");
        EXPECT_EQ(Out(), error + zen);
        // The wide pipelines file the error's record, then the full-width
        // service its own (the narrow pipelines' service files one too).
        ASSERT_EQ(o.msgs.MsgListW.size(), IsWide(p) ? 2u : 1u);
        // In the wide pipelines the first record is the invalid name's, in the narrow ones the
        // service's; both have kind 100, the kind WideRecords pairs with the Error label.
        EXPECT_EQ(o.msgs.MsgListW[0].MsgKind, 100);
    }
}

// One expected record: its kind and label, the lines expected in order, and the subject, which
// stays empty unless a row sets it.
struct Record {
    int kind;
    const char* label;
    std::vector<const char*> lines;
    const char* subject = "";
};

// What the wide pipelines file: "NaW"/"NWW" the kind and the line only, but
// for the first comma warning; "WP" the label and the printed lines.
TEST_F(SecondRegister, WideRecords)
{
    // Each row runs in its language in NW and WP; nw is what NW files and wp what WP files for the
    // same slots.
    const struct {
        int lang;
        Slots slots;
        Record nw;
        Record wp;
    } cases[] = {
        {1, {"GR1,", "GR2 ,"}, {400, "", {}},
         {400, "Note: ",
          {"When there is a space at the right side of the 2nd operand register, the following in the line is "
           "regarded as a comment. "}}},
        {1, {"GR1,", "GR2,"},
         {200, "Warning: ",
          {"A comma is of no use at the right side of the 2nd operand register. ",
           "The comma should be deleted or replaced with a space or semicolon."}},
         {200, "Warning: ",
          {"A comma is of no use at the right side of the 2nd operand register. ",
           "The comma should be deleted or replaced a space or a semicolon."}}},
        {0, {"GR1,", "GR2,"},
         {200, "警告： ",
          {"２つ目のレジスターの右のコンマは不要です。", "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。",
           "空白以降はコメントとなる。 "}},
         {200, "警告： ",
          {"２つ目のレジスターの右にコンマは不要です。", "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。",
           "空白以降はコメントとなる。 "}}},
        {1, {"GR1,", "GR2,", "GR3"}, {200, "", {}},
         {200, "Warning: ",
          {"The comma is of no use at the right side of the 2nd operand register. \n"
           "The comma should be deleted or replaced with a space or semicolon."}}},
        {0, {"GR1,", "GR2,", "GR3"}, {200, "", {}},
         {200, "警告： ",
          {"２つ目のレジスターの右にコンマは不要です。\nコンマがあるとオペランドがさらに続くと読める。",
           "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。\n空白以降はコメントとなる。 "}}},
        {1, {"GR1,", "GR2X"}, {100, "", {}},
         {100, "Error: ", {"A valid general register name is expected. "}, " \"GR2X\" "}},
        {0, {"GR1,", "GR2X"}, {100, "", {}}, {100, "エラー： ", {"レジスタ名 (GR0 - GR7) が正しくない。"}, " \"GR2X\" "}},
    };
    for (const auto& c : cases) {
        Lang(c.lang);
        for (Pipe p : {Pipe::NW, Pipe::WP}) {
            SCOPED_TRACE(std::string(NameOf(p)) + " [" + c.slots[1] + c.slots[2] + "] " + std::to_string(c.lang));
            const Record& want = p == Pipe::NW ? c.nw : c.wp;
            Run(p, c.slots);
            // Asserted so that indexing record 0 below is valid.
            ASSERT_EQ(o.msgs.MsgListW.size(), 1u);
            const MsgRecW& rec = o.msgs.MsgListW[0];
            EXPECT_EQ(rec.MsgKind, want.kind);
            // The record carries the line index 4, not the printed line number.
            EXPECT_EQ(rec.MsgLine, kLine);
            EXPECT_EQ(U8(rec.MsgLabel), want.label);
            EXPECT_EQ(U8(rec.MsgSubject), want.subject);
            // The loop runs over the record's own lines: any beyond the expected ones must be
            // empty, so a row with no lines expects every line of the record empty.
            for (std::size_t i = 0; i < rec.MsgLines.size(); ++i) {
                EXPECT_EQ(U8(rec.MsgLines[i]), i < want.lines.size() ? want.lines[i] : "") << i;
            }
        }
    }
}

TEST_F(SecondRegister, JapaneseTexts)
{
    // NA runs the three warning lines into one, NW words the first line differently and joins the
    // last two, and AP ends the invalid-name error with an extra blank line.
    Lang(0);
    const struct {
        Slots slots;
        PerPipe out;
    } cases[] = {
        {{"GR1,", "GR2 ,"}, {.all = "メモ： 5 行目： ２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n"}},
        {{"GR1,", "GR2,"},
         {.all = "警告： 5 行目： ２つ目のレジスターの右にコンマは不要です。\n"
                 "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。\n"
                 "空白以降はコメントとなる。 \n",
          .na = "警告： 5 行目： ２つ目のレジスターの右にコンマは不要です。"
                "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
                "空白以降はコメントとなる。 \n",
          .nw = "警告： 5 行目： ２つ目のレジスターの右のコンマは不要です。\n"
                "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。空白以降はコメントとなる。 \n"}},
        {{"GR1,", "GR2,", "GR3"},
         {.all = "警告： 5 行目： ２つ目のレジスターの右にコンマは不要です。\n"
                 "コンマがあるとオペランドがさらに続くと読める。\n"
                 "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。\n"
                 "空白以降はコメントとなる。 \n",
          .nw = "警告： 5 行目： ２つ目のレジスターの右にコンマは不要である。\n"
                "コンマがあるとオペランドがさらに続くと読める。\n"
                "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。\n"
                "空白以降はコメントとなる。 \n"}},
        {{"GR1,", "GR2X"},
         {.all = "エラー：  \"GR2X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n",
          .ap = "エラー：  \"GR2X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " [" + c.slots[1] + c.slots[2] + "]");
            // Only the console text is compared; return values and slot edits for these inputs are
            // covered by the English table.
            Run(p, c.slots);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

TEST_F(SecondRegister, Members)
{
    MakeLine(Pipe::NA, {"GR1,", "GR2,", "GR3"});
    // NA's member on its own records drops the comma and the third operand, returning 0 and
    // leaving slot 2 "GR2".
    EXPECT_EQ(r2NACS(kLine), 0);
    EXPECT_EQ(Slot(2), "GR2");
    EXPECT_EQ(r2APCS(kLine), 1);  // the empty buffer is no GRn
    // MakeLine builds new WP records; WP's member finds a clean GR2 and returns 0, while NW's
    // member reads the default inline arrays and returns 1, as for an invalid name.
    MakeLine(Pipe::WP, {"GR1,", "GR2"});
    EXPECT_EQ(r2NWPCS(kLine), 0);
    EXPECT_EQ(r2NWCS(kLine), 1);
}

}  // namespace
}  // namespace operand_test
