// Pins the complete result of the run loop: after each program of a table
// (every instruction and form, every flag rule, every way a run ends) and in
// each runner, the registers, flags, PR, SP, call depth, effective address,
// maxAdr and result are compared one by one, and memory, the execution
// counts, the stack area and the console text through a checksum of each.
//
// The expected records were taken from the run loop as it was before it was
// tuned for speed; any change to the loop must leave them as they are. A
// record that differs is printed in the table's own form, so that a change
// that is meant can be reviewed and taken over.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine_fixture.h"
#include "platform/console_input.h"
#include "platform/ctrl_c_scope.h"

namespace machine_test {
namespace {

// Word(0x88) with both register fields zero, used as the normal end of nearly every program; the
// table also has 0x8801 as its own case, which differs only in the r field.
constexpr int kExit = 0x8800;
// Word(0x81) with both register fields zero; "RET without a register check" uses 0x8180, which
// differs only in the r field.
constexpr int kRet = 0x8100;
// Flags are packed into one int and unpacked by RunAndRecord: bit 2 goes to Fovf, bit 1 to Fsign
// and bit 0 to Fzero. For example, 5 sets Fovf and Fzero and clears Fsign. With all three set by
// default, a run that leaves a flag alone shows up as a 1 in the record, and rows that pass 0
// start from cleared flags.
constexpr int kFlagsAllSet = 7;  // Fovf 4, Fsign 2, Fzero 1

// One row of the table, written as an aggregate in field order: name, code, regs, memory, flags,
// input, ctrl_c. The defaulted members let a row stop after any field. RunAndRecord applies each
// field over a freshly reset machine.
struct Program {
    std::string name;
    std::vector<int> code;                         // from address 0
    // Values go into GR unchanged, so rows can start a register with values outside 16 bits or
    // negative ones, such as 0x1FFFF or -1.
    std::vector<std::pair<int, int>> regs = {};    // register, value as held
    // Applied after the code is loaded, so an entry whose address falls inside the code replaces
    // that code word.
    std::vector<std::pair<int, int>> memory = {};  // address, word
    int flags = kFlagsAllSet;
    const char* input = "";  // console input for IN
    // The console writer calls SimulateCtrlC when a written chunk contains "OUT", so the interrupt
    // arrives at the same point of every run.
    bool ctrl_c_at_out = false;  // Ctrl+C when the OUT header is printed
};

// Everything one run yields. The four 64-bit fields are Checksum values of whole areas, not copies
// of them. The field order must match the brace rows in run_results_pinned.inc and the format
// string in Describe.
struct Pinned {
    int result;
    int gr[8];
    int ovf, sign, zero;
    // Copied from m->PR, SP, OS, EffectiveAdr and maxAdr, in that order.
    int pr, sp, os, ea, max_adr;
    std::uint64_t memory, counts, stack, text;
};

// One record of kPinned, found by the pair of program name and runner.
struct PinnedRow {
    const char* name;
    Runner runner;
    Pinned pinned;
};

// The table is rebuilt on each call. A program is matched to its record by name alone, so names
// must stay distinct; otherwise two programs would compare against the same record.
std::vector<Program> Programs() {
    std::vector<Program> p = {
        // Loads and stores.
        {"LD #8000", {Word(0x10, 1), 100, kExit}, {}, {{100, 0x8000}}},
        {"LD 0", {Word(0x10, 1), 100, kExit}, {{1, 5}}, {{100, 0}}},
        {"LD held beyond 16 bits", {Word(0x10, 1), 100, kExit}, {}, {{100, 0x17FFF}}, 0},
        {"LD indexed wraps", {Word(0x10, 1, 2), 101, kExit}, {{2, 0xFFFF}}, {{100, 42}}, 0},
        {"LD r1,r2", {Word(0x14, 1, 2), kExit}, {{2, 0x1FFFF}}},
        {"LD r1,r2 zero", {Word(0x14, 1, 2), kExit}, {{1, 4}, {2, 0x10000}}, {}, 0},
        {"ST unindexed keeps the int", {Word(0x11, 1), 100, kExit}, {{1, -5}}},
        {"ST unindexed to a negative second word", {Word(0x11, 1), -2, kExit}, {{1, 9}}},
        {"ST indexed inside", {Word(0x11, 1, 2), 100, kExit}, {{1, 7}, {2, 3}}},
        {"ST indexed wraps", {Word(0x11, 1, 2), 5, kExit}, {{1, 7}, {2, 0xFFFF}}},
        {"ST indexed warns once",
         {Word(0x11, 1, 2), 1000, Word(0x11, 1, 2), 2000, Word(0x11, 1, 2), 3400, kExit},
         {{1, 3}, {2, 1}}},
        {"ST indexed at 3500", {Word(0x11, 1, 2), 3500, kExit}, {{1, 3}, {2, 0}}, {}, 0},
        {"ST indexed at 65000", {Word(0x11, 1, 2), 64999, kExit}, {{1, 3}, {2, 1}}},
        {"ST indexed above the address space wraps", {Word(0x11, 1, 2), 0xFFFF, kExit}, {{1, 3}, {2, 2}}},
        {"ST unindexed at 65000", {Word(0x11, 1), 65000, kExit}, {{1, 3}}},
        {"LAD", {Word(0x12, 1), 0x8000, kExit}},
        {"LAD indexed wraps", {Word(0x12, 1, 2), 0xFFFF, kExit}, {{2, 2}}, {}, 0},
        {"LAD held index", {Word(0x12, 1, 2), 1, kExit}, {{2, -1}}, {}, 0},
        // Arithmetic.
        {"ADDA overflow up", {Word(0x20, 1), 100, kExit}, {{1, 32767}}, {{100, 1}}, 0},
        {"ADDA overflow down", {Word(0x20, 1), 100, kExit}, {{1, 0x8000}}, {{100, 0xFFFF}}, 0},
        {"ADDA zero", {Word(0x20, 1), 100, kExit}, {{1, -1}}, {{100, 1}}},
        {"ADDA negative", {Word(0x20, 1), 100, kExit}, {{1, 3}}, {{100, -7}}},
        {"ADDA indexed", {Word(0x20, 1, 2), 99, kExit}, {{1, 3}, {2, 1}}, {{100, 4}}},
        {"ADDA r1,r2", {Word(0x24, 1, 2), kExit}, {{1, -32768}, {2, -1}}, {}, 0},
        {"ADDA r1,r1", {Word(0x24, 1, 1), kExit}, {{1, 0x4000}}, {}, 0},
        {"SUBA overflow", {Word(0x21, 1), 100, kExit}, {{1, 0x8000}}, {{100, 1}}, 0},
        {"SUBA overflow up", {Word(0x21, 1), 100, kExit}, {{1, 1}}, {{100, 0x8000}}, 0},
        {"SUBA negative", {Word(0x21, 1), 100, kExit}, {{1, 5}}, {{100, 7}}},
        {"SUBA zero", {Word(0x21, 1), 100, kExit}, {{1, 5}}, {{100, 5}}},
        {"SUBA r1,r2", {Word(0x25, 1, 2), kExit}, {{1, 5}, {2, 7}}},
        {"ADDL carry to zero", {Word(0x22, 1), 100, kExit}, {{1, 0xFFFF}}, {{100, 1}}, 0},
        {"ADDL bit 15", {Word(0x22, 1), 100, kExit}, {{1, 0x7FFF}}, {{100, 1}}, 0},
        {"ADDL held", {Word(0x22, 1), 100, kExit}, {{1, -1}}, {{100, 0x10002}}},
        {"ADDL r1,r2", {Word(0x26, 1, 2), kExit}, {{1, 0x8000}, {2, 0x8000}}, {}, 0},
        {"ADDL r1,r2 plain", {Word(0x26, 1, 2), kExit}, {{1, 1}, {2, 2}}},
        {"SUBL borrow", {Word(0x23, 1), 100, kExit}, {{1, 0}}, {{100, 1}}, 0},
        {"SUBL zero", {Word(0x23, 1), 100, kExit}, {{1, -1}}, {{100, 0xFFFF}}},
        {"SUBL r1,r2", {Word(0x27, 1, 2), kExit}, {{1, 7}, {2, 5}}},
        {"SUBL r1,r2 borrow", {Word(0x27, 1, 2), kExit}, {{1, 5}, {2, 7}}, {}, 0},
        // Bitwise operations.
        {"AND", {Word(0x30, 1), 100, kExit}, {{1, 0xFF00}}, {{100, 0x0FF0}}},
        {"AND to zero", {Word(0x30, 1), 100, kExit}, {{1, 0x1FF00}}, {{100, 0x100FF}}, 0},
        {"OR", {Word(0x31, 1), 100, kExit}, {{1, 1}}, {{100, 0x8000}}, 0},
        {"XOR", {Word(0x32, 1), 100, kExit}, {{1, 0x1234}}, {{100, 0x1234}}, 0},
        {"AND r1,r2", {Word(0x34, 1, 2), kExit}, {{1, 0xFF}, {2, 0xFF00}}, {}, 0},
        {"OR r1,r2", {Word(0x35, 1, 2), kExit}, {{1, -65536}, {2, 0x8000}}, {}, 0},
        {"XOR r1,r2 held", {Word(0x36, 1, 2), kExit}, {{1, -1}, {2, 0xFFFF}}, {}, 0},
        // Comparisons.
        {"CPA less", {Word(0x40, 1), 100, kExit}, {{1, 0xFFFF}}, {{100, 1}}},
        {"CPA equal", {Word(0x40, 1), 100, kExit}, {{1, -5}}, {{100, 0xFFFB}}},
        {"CPA greater", {Word(0x40, 1), 100, kExit}, {{1, 3}}, {{100, 0x8000}}},
        {"CPL less", {Word(0x41, 1), 100, kExit}, {{1, 1}}, {{100, 0x8000}}},
        {"CPL equal", {Word(0x41, 1), 100, kExit}, {{1, -1}}, {{100, 0xFFFF}}},
        {"CPL greater", {Word(0x41, 1), 100, kExit}, {{1, 0xFFFF}}, {{100, 1}}},
        {"CPA r1,r2", {Word(0x44, 1, 2), kExit}, {{1, 1}, {2, 0x8000}}},
        {"CPA r1,r2 less", {Word(0x44, 1, 2), kExit}, {{1, -2}, {2, 1}}, {}, 0},
        {"CPL r1,r2", {Word(0x45, 1, 2), kExit}, {{1, 1}, {2, 0x8000}}},
        {"CPL r1,r2 equal", {Word(0x45, 1, 2), kExit}, {{1, 0x10005}, {2, 5}}, {}, 0},
        // Shifts.
        {"SLA #4000 by 1", {Word(0x50, 1), 1, kExit}, {{1, 0x4000}}},
        {"SLA #C001 by 1", {Word(0x50, 1), 1, kExit}, {{1, 0xC001}}, {}, 0},
        {"SLA by 0", {Word(0x50, 1), 0, kExit}, {{1, 1}}},
        {"SLA by 15", {Word(0x50, 1), 15, kExit}, {{1, 0x8001}}, {}, 0},
        {"SLA by 16", {Word(0x50, 1), 16, kExit}, {{1, 0x7FFF}}},
        {"SLA by 17 negative", {Word(0x50, 1), 17, kExit}, {{1, 0xFFFF}}, {}, 0},
        {"SLA count indexed", {Word(0x50, 1, 2), 1, kExit}, {{1, 3}, {2, 1}}},
        {"SRA #8000 by 16", {Word(0x51, 1), 16, kExit}, {{1, 0x8000}}, {}, 0},
        {"SRA #8000 by 17", {Word(0x51, 1), 17, kExit}, {{1, 0x8000}}, {}, 0},
        {"SRA 3 by 1", {Word(0x51, 1), 1, kExit}, {{1, 3}}, {}, 0},
        {"SRA by 0", {Word(0x51, 1), 0, kExit}, {{1, 2}}},
        {"SRA to zero", {Word(0x51, 1), 15, kExit}, {{1, 0x7FFF}}, {}, 0},
        {"SLL by 17", {Word(0x52, 1), 17, kExit}, {{1, 0xFFFF}}},
        {"SLL #8001 by 1", {Word(0x52, 1), 1, kExit}, {{1, 0x8001}}, {}, 0},
        {"SLL 1 by 16", {Word(0x52, 1), 16, kExit}, {{1, 1}}, {}, 0},
        {"SLL 1 by 15", {Word(0x52, 1), 15, kExit}, {{1, 1}}, {}, 0},
        {"SLL by 0", {Word(0x52, 1), 0, kExit}, {{1, 0x18000}}, {}, 0},
        {"SRL #8000 by 15", {Word(0x53, 1), 15, kExit}, {{1, 0x8000}}},
        {"SRL 1 by 1", {Word(0x53, 1), 1, kExit}, {{1, 1}}, {}, 0},
        {"SRL #8000 by 0", {Word(0x53, 1), 0, kExit}, {{1, 0x8000}}, {}, 0},
        {"SRL by 16", {Word(0x53, 1), 16, kExit}, {{1, 0x8000}}, {}, 0},
        {"SRL by 17", {Word(0x53, 1), 17, kExit}, {{1, 0xFFFF}}},
        // Stack, calls and returns.
        {"PUSH POP",
         {Word(0x70), 5, Word(0x70, 0, 3), 7, Word(0x71, 1), Word(0x71, 2), kExit},
         {{3, 0xFFFF}}},
        {"PUSH held effective address", {Word(0x70, 0, 3), 1, kExit}, {{3, 0x2FFFF}}},
        {"CALL and RET",
         {Word(0x80), 5, Word(0x12, 4), 3, kExit, Word(0x12, 5), 9, Word(0x80), 10, kRet, Word(0x12, 6), 1, kRet}},
        {"CALL indexed", {Word(0x80, 0, 2), 3, kExit, kExit, Word(0x12, 1), 1, kRet}, {{2, 1}}},
        {"RET at depth 0", {Word(0x12, 1), 1, kRet, Word(0x12, 1), 2}},
        {"RET without a register check", {0x8180}},
        {"POP on the empty stack, twice", {Word(0x71, 1), Word(0x71, 2), kExit}, {{2, 5}}},
        {"RET with SP outside the stack", {Word(0x80), 2, Word(0x71, 1), Word(0x71, 1), kRet}},
        {"501st PUSH", {Word(0x70), 0x1234, Word(0x64), 0}},
        {"CALL recursion", {0, Word(0x80), 1}},
        // Supervisor calls.
        {"SVC OUT", {Word(0x12, 1), 100, Word(0x12, 2), 110, Word(0xF0), 2, kExit},
         {}, {{100, 'H'}, {101, 0x3042}, {110, 2}}},
        {"SVC IN", {Word(0x12, 1), 100, Word(0x12, 2), 110, Word(0xF0), 1, kExit}, {}, {}, kFlagsAllSet, "ABC\n"},
        {"SVC IN at the end of input", {Word(0x12, 1), 100, Word(0x12, 2), 110, Word(0xF0), 1, kExit},
         {}, {{110, 9}}},
        {"SVC 3", {Word(0xF0), 3, kExit}},
        {"SVC indexed", {Word(0xF0, 0, 3), 3, kExit}, {{1, 100}, {2, 110}, {3, 0xFFFF}}, {{100, 'x'}, {110, 1}}},
        // Jumps.
        {"JMI taken", {Word(0x61), 4, Word(0x12, 1), 2, kExit}, {}, {}, 2},
        {"JMI not", {Word(0x61), 4, Word(0x12, 1), 2, kExit}, {}, {}, 5},
        {"JNZ taken", {Word(0x62), 4, Word(0x12, 1), 2, kExit}, {}, {}, 6},
        {"JNZ not", {Word(0x62), 4, Word(0x12, 1), 2, kExit}, {}, {}, 1},
        {"JZE taken", {Word(0x63), 4, Word(0x12, 1), 2, kExit}, {}, {}, 1},
        {"JZE not", {Word(0x63), 4, Word(0x12, 1), 2, kExit}, {}, {}, 6},
        {"JUMP", {Word(0x64), 4, Word(0x12, 1), 2, kExit}, {}, {}, 0},
        {"JPL taken", {Word(0x65), 4, Word(0x12, 1), 2, kExit}, {}, {}, 4},
        {"JPL not on zero", {Word(0x65), 4, Word(0x12, 1), 2, kExit}, {}, {}, 1},
        {"JPL not on sign", {Word(0x65), 4, Word(0x12, 1), 2, kExit}, {}, {}, 2},
        {"JOV taken", {Word(0x66), 4, Word(0x12, 1), 2, kExit}, {}, {}, 4},
        {"JOV not", {Word(0x66), 4, Word(0x12, 1), 2, kExit}, {}, {}, 3},
        {"JZE indexed wraps", {Word(0x63, 0, 2), 5, Word(0x12, 1), 2, kExit}, {{2, 0xFFFF}}, {}, 1},
        // A loop, so that counts pass 1.
        {"Counting loop",
         {Word(0x12, 7), 1000, Word(0x24, 1, 2), Word(0x21, 7), 20, Word(0x62), 2, kExit},
         {{2, 3}}, {{20, 1}}},
        // Every other way a run ends.
        {"EXIT", {0, kExit}},
        {"PR beyond 65000", {Word(0x64), 65001}},
        {"PR beyond 3500", {Word(0x64), 3501}, {}, {{65000, kExit}}},
        {"Register field r", {Word(0x10, 8), 100}},
        {"Register field x", {0x1088, 0}},
        {"Register field of EXIT", {0x8801}},
        {"Register fields per operation", {Word(0x64, 9), 2, Word(0x70, 9), 9, Word(0x71, 1, 9), Word(0x71, 9)}},
        {"Memory limit LD at 3501", {Word(0x10, 1), 3501, kExit}, {}, {{3501, 6}}},
        {"NOP with operand bits", {0, 0x0001}},
        {"Unregistered #0700", {0x0700}},
        {"Unregistered #FF00", {Word(0x12, 1), 1, 0xFF00}},
        {"Ctrl+C", {Word(0xF0), 2, Word(0x64), 2}, {{2, 100}}, {}, kFlagsAllSet, "", true},
    };
    // Ten operations that take a memory operand are each generated with operand 65001 and GR1 = 3,
    // to reach the memory limit of the 65000-word runners in every one of them.
    for (int op : {0x10, 0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32, 0x40, 0x41}) {
        char name[40];
        // %02X prints the operation as two upper-case hex digits, for example "Memory limit #2A at
        // 65001". Every generated name fits well within the 40 chars.
        std::snprintf(name, sizeof name, "Memory limit #%02X at 65001", op);
        // The char array converts to the std::string name of the new Program, so reusing the
        // buffer on the next pass does not change rows already added.
        p.push_back({name, {Word(op, 1), 65001, kExit}, {{1, 3}}});
    }
    return p;
}

// FNV-1a over 32-bit little-endian values, so that the 32- and the 64-bit
// build give the same checksums.
class Checksum {
public:
    // Feeds the four bytes from the lowest up, so the sequence does not depend on the host's byte
    // order. For example, 0x1234 feeds 0x34, 0x12, 0, 0.
    void Add(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    // Feeds the low 32 bits, then the high 32 bits, through the uint32 overload; a count of -1
    // therefore feeds eight 0xFF bytes.
    void Add(std::int64_t v) {
        Add(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
        Add(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32));
    }
    // Each char is fed as an unsigned byte, so the bytes of UTF-8 text, such as the Japanese
    // messages, enter with values above 127 and not as negative numbers.
    void Add(std::string_view text) {
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }
    std::uint64_t Value() const { return h_; }

private:
    // One FNV-1a step: xor the byte in, then multiply by the 64-bit FNV prime, which wraps modulo
    // 2^64.
    void Byte(unsigned char b) {
        h_ ^= b;
        h_ *= 0x100000001B3ull;
    }
    // The 64-bit FNV offset basis; a checksum fed nothing returns exactly this value.
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

class RunResultsPinTest : public MachineTest {
protected:
    // Every call starts from Reset, so nothing from the previous program or runner carries over.
    // The order is code, then registers, then memory words, then flags; memory entries therefore
    // win over code words at the same address.
    Pinned RunAndRecord(const Program& prog, Runner runner) {
        m->Reset();
        // Reset keeps LangIndex (see state_test). It is set here anyway, so every record is taken
        // in English whatever an earlier test left.
        m->LangIndex = 1;
        // maxAdr and the reserved size both start at 1000 for every run, because a run can change
        // either one and both show up in the record or in the printed warnings.
        m->maxAdr = 1000;
        SetReservedMrySize(1000);
        Load(0, prog.code);
        for (auto [reg, value] : prog.regs) m->GR[reg] = value;
        for (auto [adr, word] : prog.memory) m->Memory[adr] = word;
        m->Fovf = (prog.flags >> 2) & 1;
        m->Fsign = (prog.flags >> 1) & 1;
        m->Fzero = prog.flags & 1;
        // A value no program produces, so a pinned ea of 12345 would mean the run never wrote
        // EffectiveAdr.
        m->EffectiveAdr = 12345;  // a run sets it afresh

        // Input is bound only for this call and taken away when the function returns.
        platform::ScopedConsoleInput input(prog.input);
        std::string text;
        const bool ctrl_c = prog.ctrl_c_at_out;
        // The lambda holds a reference to text, so the old writer must be put back before text
        // goes out of scope. SetWriter returns the previous writer for exactly that.
        auto previous = platform::Console().SetWriter([&text, ctrl_c](std::string_view bytes) {
            text += bytes;
            if (ctrl_c && bytes.find("OUT") != std::string_view::npos) platform::SimulateCtrlC();
        });
        // Value-initialized so the record has no indeterminate fields before they are filled.
        Pinned p{};
        p.result = Run(runner);
        // Flush before the old writer is restored, so output the console still holds lands in text
        // and not in the next test's writer.
        platform::Console().Flush();
        platform::Console().SetWriter(previous);

        for (int i = 0; i < 8; ++i) p.gr[i] = m->GR[i];
        p.ovf = m->Fovf;
        p.sign = m->Fsign;
        p.zero = m->Fzero;
        p.pr = m->PR;
        p.sp = m->SP;
        p.os = m->OS;
        p.ea = m->EffectiveAdr;
        p.max_adr = m->maxAdr;
        Checksum memory, counts, stack, console;
        // Words are cast to uint32 so negative ints hash as two's complement on every build; -1
        // feeds four 0xFF bytes.
        for (int word : m->Memory) memory.Add(static_cast<std::uint32_t>(word));
        // RunKazu entries are 64-bit and go through the int64 overload, so large counts are hashed
        // in full.
        for (std::int64_t n : m->RunKazu) counts.Add(n);
        for (int slot : m->StackArea) stack.Add(static_cast<std::uint32_t>(slot));
        // Only the text captured by the writer above is hashed; output written before SetWriter is
        // not part of it.
        console.Add(text);
        p.memory = memory.Value();
        p.counts = counts.Value();
        p.stack = stack.Value();
        p.text = console.Value();
        return p;
    }
};

// Prints a record in the same brace form as a line of run_results_pinned.inc, with the runner as
// its enum name and the checksums as 16 hex digits with an ull suffix. A reported line can
// therefore be pasted into the table as it is. snprintf cuts output longer than 511 chars.
std::string Describe(const std::string& name, Runner runner, const Pinned& p) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "{\"%s\", %s, {%d, {%d, %d, %d, %d, %d, %d, %d, %d}, %d, %d, %d, %d, %d, %d, %d, %d, "
                  "0x%016llXull, 0x%016llXull, 0x%016llXull, 0x%016llXull}},",
                  name.c_str(), runner == kNW ? "kNW" : runner == kNA ? "kNA" : "kNH", p.result, p.gr[0], p.gr[1], p.gr[2],
                  p.gr[3], p.gr[4], p.gr[5], p.gr[6], p.gr[7], p.ovf, p.sign, p.zero, p.pr, p.sp, p.os, p.ea,
                  p.max_adr, static_cast<unsigned long long>(p.memory), static_cast<unsigned long long>(p.counts),
                  static_cast<unsigned long long>(p.stack), static_cast<unsigned long long>(p.text));
    return buffer;
}

// Field-by-field equality, because Pinned has no operator==. The register array is checked first
// so the final expression can stay flat.
bool Same(const Pinned& a, const Pinned& b) {
    for (int i = 0; i < 8; ++i) {
        if (a.gr[i] != b.gr[i]) return false;
    }
    return a.result == b.result && a.ovf == b.ovf && a.sign == b.sign && a.zero == b.zero && a.pr == b.pr &&
           a.sp == b.sp && a.os == b.os && a.ea == b.ea && a.max_adr == b.max_adr && a.memory == b.memory &&
           a.counts == b.counts && a.stack == b.stack && a.text == b.text;
}

// clang-format off
const PinnedRow kPinned[] = {
#include "run_results_pinned.inc"
};
// clang-format on

TEST_F(RunResultsPinTest, EveryProgramInEveryRunner) {
    // Collects every record that differs or is missing, so one failing run lists all of them and
    // not just the first.
    std::string differing;
    int compared = 0;
    for (const Program& prog : Programs()) {
        for (Runner runner : {kNW, kNA, kNH}) {
            const Pinned actual = RunAndRecord(prog, runner);
            const PinnedRow* row = nullptr;
            // Linear scan over every row. If the same name and runner appeared twice, the later
            // row would be the one compared.
            for (const PinnedRow& r : kPinned) {
                if (prog.name == r.name && r.runner == runner) row = &r;
            }
            // A missing row counts as a difference. Rows of kPinned with no matching program are
            // never visited and so are never reported.
            if (row == nullptr || !Same(row->pinned, actual)) {
                // The "// not pinned" tag separates new programs from changed ones in the report.
                differing += Describe(prog.name, runner, actual) + (row == nullptr ? "  // not pinned\n" : "\n");
            } else {
                ++compared;
            }
        }
    }
    // ADD_FAILURE, not a fatal assertion, so the whole table runs and the message ends with the
    // full list of actual records.
    if (!differing.empty()) ADD_FAILURE() << "records that differ from the pinned ones (actual values):\n" << differing;
    // Fails when nothing was compared at all, for example if Programs() were empty, which would
    // otherwise pass with an empty difference list.
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace machine_test
