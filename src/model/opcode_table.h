#pragma once
// The one table of CASL2 instruction words (model/opcodes.def) and lookups
// in it. The opcode-word checks, the dispatchers' routing, the word counts
// the checks preset and the machine's register fields all come from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace casl {

// The operands a word takes.
enum class OpShape {
    kNone,           // NOP, RET, END, RPUSH, RPOP, EXIT
    kRegAdrOrRegs,   // r,adr[,x] or r1,r2
    kRegAdr,         // r,adr[,x]
    kReg,            // r (POP)
    kAdr,            // adr[,x]
    kTwoAdrs,        // IN, OUT: two labels
    kStartAdr,       // START [label]
    kConstants,      // DC: a list of constants
    kCount,          // DS: a word count
};

// The check a dispatcher routes a line to.
enum class OpFamily {
    kTwoForm, kStore, kLoadAdr, kShift, kPop, kJump, kPush, kCall, kSvc,
    kDc, kDs, kInOut, kRpushRpop, kNoOperand, kExit, kStart,
};

// The word lists a word belongs to: the opcode-word check of the record
// pipelines knows START and END but not EXIT; the char-table analysis
// compares no START or END line with its list and knows EXIT.
enum OpSets : unsigned {
    kInRecords = 1u << 0,
    kInCharTable = 1u << 1,
    kInAll = kInRecords | kInCharTable,
    kInRecordsOnly = kInRecords,
    kInCharTableOnly = kInCharTable,
};

struct OpInfo {
    std::string_view name;
    int code_adr;  // operation code of the r,adr / adr form (or the only form); -1 none
    int code_reg;  // operation code of the r1,r2 form; -1 none
    OpShape shape;
    int words;     // word_kazu of the r,adr / adr form; 0 where the operands decide
    OpFamily family;
    unsigned sets;
};

enum class Op : std::uint8_t {
#define CASL_OP(name, adr, reg, shape, words, family, sets) name,
#include "model/opcodes.def"
#undef CASL_OP
};

inline constexpr std::array kOps = {
#define CASL_OP(name, adr, reg, shape, words, family, sets) OpInfo{#name, adr, reg, shape, words, family, sets},
#include "model/opcodes.def"
#undef CASL_OP
};

inline constexpr std::size_t kOpCount = kOps.size();

constexpr const OpInfo& Info(Op op) { return kOps[static_cast<std::size_t>(op)]; }
// The word of a row of the table (the inverse of Info).
constexpr Op OpOf(const OpInfo& info) { return static_cast<Op>(&info - kOps.data()); }

// The row of a word written in either text type, compared exactly (same
// length, same characters, case included); null for any other word.
template <class CharT>
constexpr const OpInfo* FindOp(std::basic_string_view<CharT> word, unsigned in_sets = kInAll)
{
    for (const OpInfo& info : kOps) {
        if ((info.sets & in_sets) == 0 || info.name.size() != word.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < word.size(); ++i) {
            same = static_cast<char32_t>(word[i]) == static_cast<char32_t>(static_cast<unsigned char>(info.name[i]));
        }
        if (same) return &info;
    }
    return nullptr;
}

constexpr const OpInfo* FindOp(std::string_view word, unsigned in_sets = kInAll)
{
    return FindOp<char>(word, in_sets);
}
constexpr const OpInfo* FindOp(std::u16string_view word, unsigned in_sets = kInAll)
{
    return FindOp<char16_t>(word, in_sets);
}

// A DC or DS word; false for a word outside the table (null).
constexpr bool IsDcOrDs(const OpInfo* info)
{
    return info != nullptr && (info->family == OpFamily::kDc || info->family == OpFamily::kDs);
}
// A macro instruction (IN, OUT, RPUSH, RPOP), whose word count is that of its
// expansion; false for null.
constexpr bool IsMacro(const OpInfo* info)
{
    return info != nullptr && (info->family == OpFamily::kInOut || info->family == OpFamily::kRpushRpop);
}

// The number of words in a list.
constexpr std::size_t CountIn(unsigned in_sets)
{
    std::size_t n = 0;
    for (const OpInfo& info : kOps) n += (info.sets & in_sets) != 0 ? 1 : 0;
    return n;
}

// The first machine word of an instruction: the code in bits 15-8, r (or r1)
// in bits 7-4, x (or r2) in bits 3-0.
constexpr int FirstWord(int code, int r, int x) { return ((code & 0xFF) << 8) | ((r & 0xF) << 4) | (x & 0xF); }

// Which register fields an operation code names, as a mask of the bits of
// the first word that must be 0 for the word to name GR0-GR7 only: 0x88 for
// r and x (or r1 and r2), 0x08 for x alone, 0x80 for r alone, 0 for none.
constexpr unsigned RegisterFieldMask(int code)
{
    for (const OpInfo& info : kOps) {
        if (info.code_reg == code) return 0x88;
        if (info.code_adr != code || info.code_adr < 0) continue;
        switch (info.shape) {
            case OpShape::kRegAdrOrRegs:
            case OpShape::kRegAdr: return 0x88;
            case OpShape::kAdr: return 0x08;
            case OpShape::kReg: return 0x80;
            default: return 0;
        }
    }
    return 0x88;  // no instruction: the machine stops on the code itself
}

static_assert(CountIn(kInRecords) == 36, "the opcode-word check knows 36 words");
static_assert(CountIn(kInCharTable) == 35, "the char-table analysis knows 35 words");
static_assert(FirstWord(Info(Op::XOR).code_adr, 7, 1) == 0x3271);
static_assert(FirstWord(Info(Op::POP).code_adr, 7, 0) == 0x7170);
static_assert(OpOf(Info(Op::RPOP)) == Op::RPOP && OpOf(*FindOp(std::string_view("LD"))) == Op::LD);

}  // namespace casl
