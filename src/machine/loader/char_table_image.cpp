#include "machine/loader/char_table_image.h"

#include <algorithm>

#include "machine/char_table_limits.h"
#include "machine/char_table_rows.h"
#include "machine/loader/char_table_image_texts.h"
#include "model/opcode_table.h"

namespace loader {

namespace {

using A = line_access::CharTable;
using machine::kMaxMemoryN;

constexpr auto RowSlot = TBasicData::RowSlotN;
constexpr auto AdrSlot = TBasicData::AdrSlotN;

void Put(Tcomet2& m, std::int64_t a, int w)
{
    if (a >= 0 && a < Tcomet2::kMemorySize) m.Memory[a] = w;
}

void FreshRegisters(Tcomet2& m)
{
    for (int& gr : m.GR) gr = 0;
    m.PR = 0;
    m.SP = Tcomet2::kStackTop;
    m.Fovf = 0;
    m.Fsign = 0;
    m.Fzero = 0;
}

// Word k of the macro word list; the list is bounded, and the address pass
// has reported a program whose expansions do not fit in it.
int MacroWord(const TCorrectScode& cs, std::int64_t k)
{
    return k >= 0 && k < TCorrectScode::kMacroWords ? cs.MacroWordCS[static_cast<std::size_t>(k)] : 0;
}

// The instruction rows of the checker's current program (START up to the
// first DC/DS row), laid from address a on. With `keep_tables` the basic
// data learns where each row lies. Returns the address after them.
std::int64_t LayInstructionRows(const line_access::Ctx& c, Tcomet2& m, const ImageGame& game, std::int64_t a,
                                bool keep_tables)
{
    TCorrectScode& cs = c.cs;
    TBasicData& b = c.b;
    std::int64_t macro = 0;
    const std::int32_t end = std::min(cs.RetLineCS, A::kMaxLines);
    for (std::int32_t r = std::max(cs.StartRowCS, 0); r < end; ++r) {
        const machine::CharTableRowWords row = machine::RowWordsN(c, r);
        if (!row.words) {
            findings::Report(findings::kNH, game.counters, game.lang_index,
                             keep_tables ? texts::kRowWordsUnknownSetMemory : texts::kRowWordsUnknownInitial, r);
            continue;
        }
        const std::int32_t n = *row.words;
        if (keep_tables) {
            b.LineAdrN[RowSlot(r)] = n > 0 ? static_cast<std::int32_t>(a) : TBasicData::kNoAdrN;
            b.LineWordKazuN[RowSlot(r)] = n > 0 ? n : 1;
            for (std::int32_t k = 0; k < n; ++k) b.AdrLineN[AdrSlot(a + k)] = r;
        }
        const line_access::LineWords words = A::Words(c, r);
        for (std::int32_t k = 0; k < n; ++k) {
            const int w = row.macro ? MacroWord(cs, macro++) : (k == 0 ? words.word1 : words.word2);
            Put(m, a + k, w);
        }
        a += n;
    }
    return a;
}

// The DC/DS rows of the current program in the row tables: where each lies
// from address a on, once its words are laid there.
void MapDataRows(const line_access::Ctx& c, std::int64_t a)
{
    TCorrectScode& cs = c.cs;
    TBasicData& b = c.b;
    const std::int32_t end = std::min(cs.EndRowCS, A::kMaxLines);
    for (std::int32_t r = std::max(cs.RetLineCS, 0); r < end; ++r) {
        const std::int32_t n = A::Words(c, r).kazu;
        if (n <= 0) {
            b.LineAdrN[RowSlot(r)] = TBasicData::kNoAdrN;
            b.LineWordKazuN[RowSlot(r)] = 1;
            continue;
        }
        b.LineAdrN[RowSlot(r)] = static_cast<std::int32_t>(a);
        b.LineWordKazuN[RowSlot(r)] = n;
        for (std::int32_t k = 0; k < n; ++k) b.AdrLineN[AdrSlot(a + k)] = r;
        a += n;
    }
    for (std::int32_t r = std::max(cs.RetLineCS, 0); r < end; ++r) SetAdrAtDS0(c, r);
}

// Copies `count` words of a table of the checker to memory from a on; the
// table's own size bounds what is read.
template <std::size_t N>
void CopyWords(Tcomet2& m, std::int64_t a, const std::array<std::int32_t, N>& table, std::int32_t count)
{
    const std::int32_t n = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N));
    for (std::int32_t k = 0; k < n; ++k) Put(m, a + k, table[static_cast<std::size_t>(k)]);
}

}  // namespace

int InitialSetMemory(const line_access::Ctx& c, Tcomet2& m, const ImageGame& game)
{
    TCorrectScode& cs = c.cs;
    FreshRegisters(m);
    std::int64_t a = LayInstructionRows(c, m, game, 0, false);
    const std::int32_t d = cs.Get_max_rl_memory_d();
    CopyWords(m, a, cs.dcds_word, d);
    a += std::max(d, 0);
    const std::int32_t l = cs.Get_max_rl_memory_l();
    CopyWords(m, a, cs.LiteWordCS, l);
    a += std::max(l, 0);
    Put(m, a, 0);
    if (a <= kMaxMemoryN) {
        m.maxAdr = static_cast<int>(a);
    } else {
        findings::Report(findings::kNH, game.counters, game.lang_index, texts::kInitialImageOverMax, 0);
    }
    return 0;
}

int SetMemory(const line_access::Ctx& c, Tcomet2& m, const ImageGame& game, std::int32_t i)
{
    TCorrectScode& cs = c.cs;
    TBasicData& b = c.b;
    if (i < 0 || i >= TBasicData::kMaxPrgN) return 0;
    const auto p = static_cast<std::size_t>(i);
    cs.StartRowCS = b.StartLineN[p];
    cs.EndRowCS = b.EndLineN[p];
    std::int64_t a = b.AbAdrAtStartN[p];
    if (i == 0) {
        for (int k = 0; k < kMaxMemoryN; ++k) m.Memory[k] = 0;
    }
    FreshRegisters(m);
    a = LayInstructionRows(c, m, game, a, true);
    MapDataRows(c, a);

    // The DC/DS words, then the literal words, each a linker error when it
    // would pass the memory: the result is then how far it would.
    const auto lay = [&](const auto& table, std::int32_t n, std::int32_t line, const findings::Msg& tail) {
        if (a + n > kMaxMemoryN) {
            findings::Report(findings::kNH, game.counters, game.lang_index, texts::kLinkerErrorHead, 0);
            machine::CkMaxMemoryTotal(cs, a + n, line);
            findings::Report(findings::kNH, game.counters, game.lang_index, tail, 0);
            return static_cast<int>(kMaxMemoryN - a - n);
        }
        CopyWords(m, a, table, n);
        a += std::max(n, 0);
        return 0;
    };
    if (const int r = lay(cs.dcds_word, cs.Get_max_rl_memory_d(), 189, texts::kDcdsOverflowTail); r < 0) return r;
    if (const int r = lay(cs.LiteWordCS, cs.Get_max_rl_memory_l(), 205, texts::kLiteralOverflowTail); r < 0) return r;
    Put(m, a, 0);
    m.maxAdr = static_cast<int>(a);
    return 0;
}

void SetAdrAtDS0(const line_access::Ctx& c, std::int32_t row)
{
    if (!A::HasLine(c, row)) return;
    const casl::OpInfo* op = casl::FindOp(A::Opcode(c, row), casl::kInCharTable);
    if (op == nullptr || op->family != casl::OpFamily::kDs || A::Words(c, row).kazu != 0 || A::Label(c, row).empty()) {
        return;
    }
    std::int32_t adr = TBasicData::kNoAdrN;
    const std::int32_t end = std::min(c.cs.EndRowCS, A::kMaxLines);
    for (std::int32_t r = row + 1; r < end; ++r) {
        if (casl::IsDcOrDs(casl::FindOp(A::Opcode(c, r), casl::kInCharTable)) && A::Words(c, r).kazu != 0) {
            adr = c.b.LineAdrN[RowSlot(r)];
            break;
        }
    }
    c.b.LineAdrN[RowSlot(row)] = adr;
    c.b.LineWordKazuN[RowSlot(row)] = 1;
}

int SetAbAdrAtStartN(TBasicData& b)
{
    const std::int32_t n = std::clamp<std::int32_t>(b.PrgKazuInFile, 0, TBasicData::kMaxPrgN);
    if (n == 0) return 0;
    std::int64_t start = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        const auto p = static_cast<std::size_t>(k);
        b.AbAdrAtStartN[p] = static_cast<std::int32_t>(start);
        start += b.PrgWordKazuN[p];
    }
    if (start <= kMaxMemoryN) return 0;
    findings::Report(findings::kNH, b, texts::kFileTooBig, 0, {start});
    return 1;
}

}  // namespace loader

void SetAdrAtDS0(std::int32_t row)
{
    loader::SetAdrAtDS0(line_access::Globals(), row);
}

int SetAbAdrAtStartN()
{
    return loader::SetAbAdrAtStartN(*pBasicData);
}
