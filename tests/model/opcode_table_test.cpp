#include "model/opcode_table.h"

#include <gtest/gtest.h>

namespace {

using casl::FindOp;
using casl::Op;

// First words the instruction checks build from the table.
static_assert(casl::FirstWord(casl::Info(Op::ADDA).code_reg, 1, 2) == 0x2412);
static_assert(casl::FirstWord(casl::Info(Op::ST).code_adr, 7, 1) == 0x1171);
static_assert(casl::FirstWord(casl::Info(Op::LAD).code_adr, 3, 0) == 0x1230);
static_assert(casl::FirstWord(casl::Info(Op::SRL).code_adr, 7, 2) == 0x5372);
static_assert(casl::FirstWord(casl::Info(Op::JZE).code_adr, 0, 2) == 0x6302);
static_assert(casl::FirstWord(casl::Info(Op::PUSH).code_adr, 0, 1) == 0x7001);
static_assert(casl::RegisterFieldMask(0x14) == 0x88 && casl::RegisterFieldMask(0x71) == 0x80);
static_assert(casl::RegisterFieldMask(0x64) == 0x08 && casl::RegisterFieldMask(0x81) == 0);

TEST(OpcodeTable, WordsAreFoundExactlyInEitherTextType)
{
    ASSERT_NE(FindOp(std::string_view("RPUSH")), nullptr);
    EXPECT_EQ(FindOp(std::u16string_view(u"RPUSH"))->words, 14);
    EXPECT_EQ(FindOp(std::string_view("rpush")), nullptr);
    EXPECT_EQ(FindOp(std::string_view("LD,")), nullptr);
    EXPECT_EQ(FindOp(std::u16string_view(u"ＬＤ")), nullptr);  // full-width letters are other characters
    // EXIT is only in the char-table list, START and END only in the records' list.
    EXPECT_EQ(FindOp(std::string_view("EXIT"), casl::kInRecords), nullptr);
    EXPECT_NE(FindOp(std::string_view("EXIT"), casl::kInCharTable), nullptr);
    EXPECT_EQ(FindOp(std::string_view("END"), casl::kInCharTable), nullptr);
}

}  // namespace
