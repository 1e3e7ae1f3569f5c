#pragma once
// One way to reach the parts of a source line, per storage.
//
// The five pipelines keep the same parts of a line in five places:
//
//   storage        pipelines    text       operand field and slots
//   WideInline     "NaW","NWW"  UTF-16     SrcDataW::OprndComAry(), OprndAry(1..4)
//   WideBuffer     "WP"         UTF-16     SrcDataW::OprndComChH(), OprndChH(1..4) (may be absent)
//   NarrowInline   "NA"         CP932      SrcDataA::OprndComAry(), OprndAry(1..4)
//   NarrowBuffer   "AP"         CP932      SrcDataA::OprndComChH(), OprndChH(1..4) (may be absent)
//   CharTable      "NH"         CP932      TCorrectScode::OprndRowCS cells 0..4 (81 characters)
//
// A check family is a template over one of these policies. Every accessor
// takes the line index as the records or counters gave it: an index outside
// the storage reads as an empty line and writes nothing, so no check can
// leave its table, whatever a faulty source sets. Operand text 0 is the copy
// of the operand field, 1..4 the operand slots; any other k is empty.
//
// Beyond the texts: the operand count, the comment, and the name, start and
// called flag of a program (the char table keeps no comment). The record
// storages also give the DC operand records and the word list of a line.
//
// Writes are bounded by the storage: a cell or a buffer keeps what fits, an
// inline array at most its size. A caller that must not split a double-byte
// character cuts the text first.
//
// The parts of a line, by accessor:
//
//   Work / Raw        working and raw text (char table: the normalised row)
//   SetCopy           the copy of the working text the split keeps
//   Label, Opcode     label and opcode word (char table: their cells)
//   AfterLabel        the text after the label (char table: the row behind its
//                     first white character, read only)
//   Field             the operand field (char table: cell 0)
//   Comment           the comment (char table: none, the rows keep none)
//   Oprnd(i,k)        the operand field's store (k 0) and slots (1..4)
//   SlotCopy(i,k)     the slot texts the later checks read (char table: the cells)
//   LabelUsed         some operand refers to the line's label (MarkLabelUsed sets it)
//   Address           the line's place in its program and its address
//   Words             Word1, Word2, word_kazu (char table: its word tables)
//   SetLineAdr        the line's address (char table: its label's address)
//   SetPrgNrOfLine, SetOprndCount
//
// and of a program: Program(p) (its START and END lines), PrgName, Called,
// PrgStartAdr (AbAdrAtStart), DefLine, SetDefLine, AddProgram. A part a storage does
// not keep reads empty (or 0) and takes no writes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/basic_data.h"
#include "model/casl_chars.h"
#include "model/correct_scode.h"
#include "model/word_data.h"

namespace line_access {

// The objects a line lives in.
struct Ctx {
    TBasicData& b;
    TCorrectScode& cs;
};

// The machine words a check gives a line.
struct LineWords {
    std::int32_t word1 = 0;
    std::int32_t word2 = 0;
    std::int32_t kazu = 0;  // word_kazu
};

// The first and last line (END) of program p; none when p is not a program.
struct LineSpan {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

// Where the address pass placed a line: its word position within its
// program and its absolute address.
struct LineAddress {
    std::int32_t rel = 0;
    std::int32_t abs = 0;
};

namespace detail {

// The parts the four record storages share: they differ only in the record
// family and in where the operand field and slots are kept.
template <class Rec>
struct RecordLines {
    using Record = Rec;
    using Char = typename Rec::Char;
    using View = std::basic_string_view<Char>;
    using Text = std::basic_string<Char>;

    static std::vector<Rec>& Lines(const Ctx& c) { return LinesOf<Rec>(c.b); }
    static std::int32_t LineCount(const Ctx& c) { return static_cast<std::int32_t>(Lines(c).size()); }
    static Rec* Line(const Ctx& c, std::int32_t i) { return At(Lines(c), i); }
    static bool HasLine(const Ctx& c, std::int32_t i) { return Line(c, i) != nullptr; }

    // A text member of line i: empty for a line outside the records.
    template <auto member>
    static View Get(const Ctx& c, std::int32_t i)
    {
        const Rec* r = Line(c, i);
        return r != nullptr ? View(r->*member) : View();
    }
    template <auto member>
    static void Put(const Ctx& c, std::int32_t i, View t)
    {
        if (Rec* r = Line(c, i)) r->SetText(r->*member, t);
    }

    static View Work(const Ctx& c, std::int32_t i) { return Get<&Rec::WorkText>(c, i); }
    static void SetWork(const Ctx& c, std::int32_t i, View t) { Put<&Rec::WorkText>(c, i, t); }
    static View Raw(const Ctx& c, std::int32_t i) { return Get<&Rec::RawText>(c, i); }
    static void SetRaw(const Ctx& c, std::int32_t i, View t) { Put<&Rec::RawText>(c, i, t); }
    static void SetCopy(const Ctx& c, std::int32_t i, View t) { Put<&Rec::CopyText>(c, i, t); }
    static View AfterLabel(const Ctx& c, std::int32_t i) { return Get<&Rec::AfterLabelText>(c, i); }
    static void SetAfterLabel(const Ctx& c, std::int32_t i, View t) { Put<&Rec::AfterLabelText>(c, i, t); }
    static View Field(const Ctx& c, std::int32_t i) { return Get<&Rec::OprndField>(c, i); }
    static void SetField(const Ctx& c, std::int32_t i, View t) { Put<&Rec::OprndField>(c, i, t); }
    static View Comment(const Ctx& c, std::int32_t i) { return Get<&Rec::ComText>(c, i); }
    static void SetComment(const Ctx& c, std::int32_t i, View t) { Put<&Rec::ComText>(c, i, t); }

    static View Label(const Ctx& c, std::int32_t i) { return Get<&Rec::LabelText>(c, i); }
    static void SetLabel(const Ctx& c, std::int32_t i, View t) { Put<&Rec::LabelText>(c, i, UpToNul(t)); }
    static View Opcode(const Ctx& c, std::int32_t i) { return Get<&Rec::OpText>(c, i); }
    static void SetOpcode(const Ctx& c, std::int32_t i, View t) { Put<&Rec::OpText>(c, i, UpToNul(t)); }

    static bool LabelUsed(const Ctx& c, std::int32_t i)
    {
        const Rec* r = Line(c, i);
        return r != nullptr && r->LabelUsedFlag;
    }
    static void SetLabelUsed(const Ctx& c, std::int32_t i, bool used)
    {
        if (Rec* r = Line(c, i)) r->LabelUsedFlag = used;
    }
    static void SetPrgNrOfLine(const Ctx& c, std::int32_t i, std::int32_t p)
    {
        if (Rec* r = Line(c, i)) r->PrgNrOfLine = p;
    }
    static void SetOprndCount(const Ctx& c, std::int32_t i, std::int32_t n)
    {
        if (Rec* r = Line(c, i)) r->OprndKazu = n;
    }

    static LineWords Words(const Ctx& c, std::int32_t i)
    {
        const Rec* r = Line(c, i);
        return r != nullptr ? LineWords{r->Word1, r->Word2, r->word_kazu} : LineWords{};
    }
    static void SetWord1(const Ctx& c, std::int32_t i, std::int32_t w)
    {
        if (Rec* r = Line(c, i)) r->Word1 = w;
    }
    static void SetWord2(const Ctx& c, std::int32_t i, std::int32_t w)
    {
        if (Rec* r = Line(c, i)) r->Word2 = w;
    }
    static void SetWordKazu(const Ctx& c, std::int32_t i, std::int32_t n)
    {
        if (Rec* r = Line(c, i)) r->word_kazu = n;
    }
    static void SetWords(const Ctx& c, std::int32_t i, LineWords w)
    {
        if (Rec* r = Line(c, i)) {
            r->Word1 = w.word1;
            r->Word2 = w.word2;
            r->word_kazu = w.kazu;
        }
    }

    static auto& Prgs(const Ctx& c) { return PrgsOf<Rec>(c.b); }
    static std::int32_t ProgramCount(const Ctx& c) { return static_cast<std::int32_t>(Prgs(c).size()); }

    // The operand count of the line.
    static std::int32_t OprndCount(const Ctx& c, std::int32_t i)
    {
        const Rec* r = Line(c, i);
        return r != nullptr ? r->OprndKazu : 0;
    }

    // Record storages only: the DC operand records and the word list of a
    // line (null for a line outside the records).
    static auto* DcOprnds(const Ctx& c, std::int32_t i)
    {
        Rec* r = Line(c, i);
        return r != nullptr ? &r->vecOprndAtDC : nullptr;
    }
    static std::vector<WordData>* WordList(const Ctx& c, std::int32_t i)
    {
        Rec* r = Line(c, i);
        return r != nullptr ? &r->vecWord : nullptr;
    }

    static std::optional<LineSpan> Program(const Ctx& c, std::int32_t p)
    {
        const auto* prg = At(Prgs(c), p);
        if (prg == nullptr) return std::nullopt;
        return LineSpan{prg->StartLine, prg->EndLine};
    }
    // A program record after the last, with every other member zero.
    static void AddProgram(const Ctx& c, LineSpan span)
    {
        typename std::remove_reference_t<decltype(Prgs(c))>::value_type prg;
        prg.StartLine = span.start;
        prg.EndLine = span.end;
        Prgs(c).push_back(prg);
    }
    static View PrgName(const Ctx& c, std::int32_t p)
    {
        const auto* prg = At(Prgs(c), p);
        return prg != nullptr ? View(prg->PrgName) : View();
    }
    static void SetPrgName(const Ctx& c, std::int32_t p, View name)
    {
        if (auto* prg = At(Prgs(c), p)) prg->PrgName = Text(name);
    }
    static bool Called(const Ctx& c, std::int32_t p)
    {
        const auto* prg = At(Prgs(c), p);
        return prg != nullptr && prg->CalledFlag;
    }
    static void SetCalled(const Ctx& c, std::int32_t p, bool called)
    {
        if (auto* prg = At(Prgs(c), p)) prg->CalledFlag = called;
    }
    static std::int32_t PrgStartAdr(const Ctx& c, std::int32_t p)
    {
        const auto* prg = At(Prgs(c), p);
        return prg != nullptr ? prg->AbAdrAtStart : 0;
    }
    // The first DC/DS line; none when the program has none.
    static void SetDefLine(const Ctx& c, std::int32_t p, std::optional<std::int32_t> line)
    {
        if (auto* prg = At(Prgs(c), p)) prg->DefLine = line;
    }
    static std::optional<std::int32_t> DefLine(const Ctx& c, std::int32_t p)
    {
        const auto* prg = At(Prgs(c), p);
        return prg != nullptr ? prg->DefLine : std::nullopt;
    }
    // The program line i belongs to; a line outside the records is reported
    // as a program error and gives 0.
    static std::int32_t ProgramOfLine(const Ctx& c, std::int32_t i)
    {
        if constexpr (std::is_same_v<Rec, SrcDataW>) {
            return GetPrgNrOfLineW(c.b, i);
        } else {
            return GetPrgNrOfLineA(c.b, i);
        }
    }

    // The address the address pass gave the line so far.
    static LineAddress Address(const Ctx& c, std::int32_t i)
    {
        const Rec* r = Line(c, i);
        return r != nullptr ? LineAddress{r->IndexInPrg, r->LineAdr} : LineAddress{};
    }
    static void SetLineAdr(const Ctx& c, std::int32_t i, std::int32_t adr)
    {
        if (Rec* r = Line(c, i)) r->LineAdr = adr;
    }
    // Some operand refers to the line's label.
    static void MarkLabelUsed(const Ctx& c, std::int32_t i) { SetLabelUsed(c, i, true); }

    // The words a macro expansion gives the line (its vecWord).
    static void ClearWordList(const Ctx& c, std::int32_t i)
    {
        if (Rec* r = Line(c, i)) r->vecWord.clear();
    }
    static void AddWord(const Ctx& c, std::int32_t i, const WordData& w)
    {
        if (Rec* r = Line(c, i)) r->vecWord.push_back(w);
    }
};

// Operand field and slots in the record's inline arrays; the slot texts in
// OprndStrN(1..4).
template <class Rec>
struct InlineStore : RecordLines<Rec> {
    using Base = RecordLines<Rec>;
    using typename Base::Text;
    using typename Base::View;

    static constexpr bool kBuffers = false;

    using Stored = typename Rec::FieldText;

    static const Stored* Slot(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return nullptr;
        return k == 0 ? &r->OprndComAry() : &r->OprndAry(k);
    }
    // Operand text k, empty when there is none.
    static View Oprnd(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Stored* t = Slot(c, i, k);
        return t != nullptr ? UpToNul(View(*t)) : View();
    }
    // The store of text k exists (inline arrays always do on a line).
    static bool HasStore(const Ctx& c, std::int32_t i, std::int32_t k) { return Slot(c, i, k) != nullptr; }
    // Whether text k holds a character; the answer is also kept in the
    // checker's OprndAriFlag. A line or k outside the records gives false and
    // leaves the flag as it was.
    static bool Present(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Stored* t = Slot(c, i, k);
        if (t == nullptr) return false;
        const bool filled = !UpToNul(View(*t)).empty();
        c.cs.OprndAriFlag = filled ? 1 : 0;
        return filled;
    }
    static void SetOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text)
    {
        Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return;
        const std::size_t room = (k == 0 ? Rec::kOprndComAryChars : Rec::kOprndAryChars) - 1;
        const View kept = UpToNul(text).substr(0, room);
        if (k == 0) {
            r->SetOprndComAry(kept);
        } else {
            r->SetOprndAry(k, kept);
        }
    }
    // Text k replaced by `text`; an inline array keeps what fits. The tag
    // names the caller where a storage allocates.
    static void RenewOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text, std::string_view /*tag*/)
    {
        SetOprnd(c, i, k, text);
    }
    // The store of the operand field: the inline array is always there.
    static bool MakeFieldStore(const Ctx& c, std::int32_t i, std::size_t, std::string_view)
    {
        return Base::HasLine(c, i);
    }

    static View SlotCopy(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Rec* r = Base::Line(c, i);
        return (r != nullptr && k >= 1 && k <= 4) ? View(r->OprndStrN(k)) : View();
    }
    // The string copy of slot k (1..4) that the slot splitter keeps beside
    // the slot (OprndStrN(1..4)).
    static void SetSlotCopy(const Ctx& c, std::int32_t i, std::int32_t k, View text)
    {
        Rec* r = Base::Line(c, i);
        if (r != nullptr && k >= 1 && k <= 4) r->SetOprndStrN(k, UpToNul(text));
    }
};

// Operand field and slots in separately allocated buffers, which may be
// absent: an absent buffer reads as empty and takes no writes. The slot
// texts in OprndStrP(1..4).
template <class Rec, bool kPresenceNeedsFieldBuffer>
struct BufferStore : RecordLines<Rec> {
    using Base = RecordLines<Rec>;
    using typename Base::Text;
    using typename Base::View;
    using Buffer = OptionalBuffer<typename Rec::Char>;

    static constexpr bool kBuffers = true;

    // Buffer k of line i to write into; ReadSlot only reads it, so that a
    // line whose slots were never written keeps them unallocated.
    static Buffer* Slot(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return nullptr;
        return k == 0 ? &r->OprndComChH() : &r->OprndChH(k);
    }
    static const Buffer* ReadSlot(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return nullptr;
        return k == 0 ? &r->OprndComChH() : &r->OprndChH(k);
    }
    static View Oprnd(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Buffer* b = ReadSlot(c, i, k);
        return (b != nullptr && *b) ? View((*b)->text) : View();
    }
    static bool HasStore(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Buffer* b = ReadSlot(c, i, k);
        return b != nullptr && b->has_value();
    }
    // The presence test of the pointer pipelines: an absent buffer (in the
    // wide storage also an absent operand-field buffer) gives false and
    // leaves OprndAriFlag as it was.
    static bool Present(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        if (kPresenceNeedsFieldBuffer && !HasStore(c, i, 0)) return false;
        const Buffer* b = ReadSlot(c, i, k);
        if (b == nullptr || !*b) return false;
        const bool filled = !(*b)->StartsWithNul();
        c.cs.OprndAriFlag = filled ? 1 : 0;
        return filled;
    }
    static void SetOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text)
    {
        Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return;
        if (k == 0) {
            const Buffer& field = std::as_const(*r).OprndComChH();
            if (!field) return;
            const View kept = field->Fit(text);
            // An empty buffer that stays empty is left as it is (and, when
            // only marked, unmade).
            if (kept.empty() && field->StartsWithNul()) return;
            r->SetText(r->OprndComChH()->text, kept);
        } else {
            r->SetOprndChH(k, text);
        }
    }
    // Text k replaced by `text` in a new buffer sized to it (its length and
    // the usual spare room); `tag` names the caller when the allocation fails
    // (reported, the buffer then absent).
    static void RenewOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text, std::string_view tag)
    {
        Rec* r = Base::Line(c, i);
        if (r == nullptr || k < 0 || k > 4) return;
        const View t = UpToNul(text);
        if (k == 0) {
            r->OprndComLen = t.size();
            r->NewOprndComChHP(tag);
        } else {
            r->NewOprndChHP(k, static_cast<std::int64_t>(t.size() + Rec::kExtraChars), tag);
        }
        SetOprnd(c, i, k, t);
    }
    // (Re)allocates the operand-field buffer for a field of `length`
    // characters (and the room the record adds), tagged for its messages.
    // False when it cannot be had: the allocation has reported it, and the
    // line then has no store.
    static bool MakeFieldStore(const Ctx& c, std::int32_t i, std::size_t length, std::string_view tag)
    {
        Rec* r = Base::Line(c, i);
        if (r == nullptr) return false;
        r->OprndComLen = length;
        return r->NewOprndComChHP(tag) == 0 && std::as_const(*r).OprndComChH().has_value();
    }

    static View SlotCopy(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        const Rec* r = Base::Line(c, i);
        return (r != nullptr && k >= 1 && k <= 4) ? View(r->OprndStrP(k)) : View();
    }
    // The string copy of slot k (1..4) that the slot splitter keeps beside
    // the buffer (OprndStrP(1..4)).
    static void SetSlotCopy(const Ctx& c, std::int32_t i, std::int32_t k, View text)
    {
        Rec* r = Base::Line(c, i);
        if (r != nullptr && k >= 1 && k <= 4) r->SetOprndStrP(k, UpToNul(text));
    }
};

}  // namespace detail

struct WideInline : detail::InlineStore<SrcDataW> {};
struct WideBuffer : detail::BufferStore<SrcDataW, true> {};
struct NarrowInline : detail::InlineStore<SrcDataA> {};
struct NarrowBuffer : detail::BufferStore<SrcDataA, false> {};

// The char-table storage: the rows of TBasicData and the cells of
// TCorrectScode, 330 lines at most.
struct CharTable {
    using Char = char;
    using View = std::string_view;
    using Text = std::string;

    static constexpr bool kBuffers = false;
    static constexpr std::int32_t kMaxLines = TCorrectScode::MaxLine;

    static bool HasLine(const Ctx&, std::int32_t i) { return i >= 0 && i < kMaxLines; }
    // The rows read from the source; the row after the last starts with 0xFF.
    static std::int32_t LineCount(const Ctx& c) { return std::clamp<std::int32_t>(c.b.MaxLineKazuAText, 0, kMaxLines); }

    // The normalised source row, which is both the working and the raw text.
    static View Row(const Ctx& c, std::int32_t i)
    {
        return HasLine(c, i) ? c.b.SrcRowN[static_cast<std::size_t>(i)].view() : View();
    }
    static void SetRow(const Ctx& c, std::int32_t i, View t)
    {
        if (HasLine(c, i)) c.b.SrcRowN[static_cast<std::size_t>(i)].Set(t);
    }
    static View Work(const Ctx& c, std::int32_t i) { return Row(c, i); }
    static void SetWork(const Ctx& c, std::int32_t i, View t) { SetRow(c, i, t); }
    static View Raw(const Ctx& c, std::int32_t i) { return Row(c, i); }
    static void SetRaw(const Ctx& c, std::int32_t i, View t) { SetRow(c, i, t); }
    // The rows keep no copy and no comment. The text after the label is
    // the row behind its first white character (the normalised rows have
    // one blank there); it is not kept apart.
    static void SetCopy(const Ctx&, std::int32_t, View) {}
    static View AfterLabel(const Ctx& c, std::int32_t i)
    {
        const View row = Row(c, i);
        const std::size_t white = row.find_first_of(" \t");
        return white == View::npos ? View() : row.substr(white + 1);
    }
    static void SetAfterLabel(const Ctx&, std::int32_t, View) {}
    static View Comment(const Ctx&, std::int32_t) { return View(); }
    static void SetComment(const Ctx&, std::int32_t, View) {}
    // The operand field is cell 0 of the row's operand cells.
    static View Field(const Ctx& c, std::int32_t i) { return Oprnd(c, i, 0); }
    static void SetField(const Ctx& c, std::int32_t i, View t) { SetOprnd(c, i, 0, t); }

    static View Label(const Ctx& c, std::int32_t i)
    {
        return HasLine(c, i) ? c.cs.LabelRowCS[static_cast<std::size_t>(i)].view() : View();
    }
    // A label longer than its cell is kept cut to whole characters.
    static void SetLabel(const Ctx& c, std::int32_t i, View t)
    {
        if (HasLine(c, i)) {
            auto& cell = c.cs.LabelRowCS[static_cast<std::size_t>(i)];
            cell.Set(casl::chars::CutWholeChars(UpToNul(t), cell.kMaxLen));
        }
    }
    static View Opcode(const Ctx& c, std::int32_t i)
    {
        return HasLine(c, i) ? c.cs.OpRowCS[static_cast<std::size_t>(i)].view() : View();
    }
    static void SetOpcode(const Ctx& c, std::int32_t i, View t)
    {
        if (HasLine(c, i)) c.cs.OpRowCS[static_cast<std::size_t>(i)].Set(t);
    }

    static View Oprnd(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        if (!HasLine(c, i) || k < 0 || k >= TCorrectScode::kOprndCells) return View();
        return c.cs.OprndRowCS[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)].view();
    }
    static bool HasStore(const Ctx& c, std::int32_t i, std::int32_t k)
    {
        return HasLine(c, i) && k >= 0 && k < TCorrectScode::kOprndCells;
    }
    // The char-table checks read the cell itself; the flag stays as it is.
    static bool Present(const Ctx& c, std::int32_t i, std::int32_t k) { return !Oprnd(c, i, k).empty(); }
    static void SetOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text)
    {
        if (HasStore(c, i, k)) c.cs.OprndRowCS[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)].Set(text);
    }
    static bool MakeFieldStore(const Ctx& c, std::int32_t i, std::size_t, std::string_view) { return HasLine(c, i); }
    // The slots are the cells themselves: their copies read the cells.
    static View SlotCopy(const Ctx& c, std::int32_t i, std::int32_t k) { return k >= 1 ? Oprnd(c, i, k) : View(); }

    static bool LabelUsed(const Ctx& c, std::int32_t i)
    {
        return HasLine(c, i) && c.cs.LabelUsedCS[static_cast<std::size_t>(i)] != 0;
    }
    static void SetLabelUsed(const Ctx& c, std::int32_t i, bool used)
    {
        if (HasLine(c, i)) c.cs.LabelUsedCS[static_cast<std::size_t>(i)] = used ? 1 : 0;
    }
    // The rows know their program from the program tables.
    static void SetPrgNrOfLine(const Ctx&, std::int32_t, std::int32_t) {}
    static void SetOprndCount(const Ctx& c, std::int32_t i, std::int32_t n)
    {
        if (HasLine(c, i)) c.cs.OprndKazuCS[static_cast<std::size_t>(i)] = n;
    }

    static LineWords Words(const Ctx& c, std::int32_t i)
    {
        if (!HasLine(c, i)) return {};
        const auto n = static_cast<std::size_t>(i);
        return LineWords{c.cs.FirstWordCS[n], c.cs.SecondWordCS[n], c.cs.WordKazuCS[n]};
    }
    static void SetWord1(const Ctx& c, std::int32_t i, std::int32_t w)
    {
        if (HasLine(c, i)) c.cs.FirstWordCS[static_cast<std::size_t>(i)] = w;
    }
    static void SetWord2(const Ctx& c, std::int32_t i, std::int32_t w)
    {
        if (HasLine(c, i)) c.cs.SecondWordCS[static_cast<std::size_t>(i)] = w;
    }
    static void SetWordKazu(const Ctx& c, std::int32_t i, std::int32_t n)
    {
        if (HasLine(c, i)) c.cs.WordKazuCS[static_cast<std::size_t>(i)] = n;
    }
    static void SetWords(const Ctx& c, std::int32_t i, LineWords w)
    {
        SetWord1(c, i, w.word1);
        SetWord2(c, i, w.word2);
        SetWordKazu(c, i, w.kazu);
    }

    static std::int32_t OprndCount(const Ctx& c, std::int32_t i)
    {
        return HasLine(c, i) ? c.cs.OprndKazuCS[static_cast<std::size_t>(i)] : 0;
    }
    static void RenewOprnd(const Ctx& c, std::int32_t i, std::int32_t k, View text, std::string_view)
    {
        SetOprnd(c, i, k, text);
    }

    static std::int32_t ProgramCount(const Ctx& c)
    {
        return std::clamp<std::int32_t>(c.b.PrgKazuInFile, 0, TBasicData::kMaxPrgN);
    }
    static bool HasProgram(const Ctx& c, std::int32_t p) { return p >= 0 && p < ProgramCount(c); }
    static std::optional<LineSpan> Program(const Ctx& c, std::int32_t p)
    {
        if (!HasProgram(c, p)) return std::nullopt;
        const auto n = static_cast<std::size_t>(p);
        return LineSpan{c.b.StartLineN[n], c.b.EndLineN[n]};
    }
    // The next program slot, while one of the six is free.
    static void AddProgram(const Ctx& c, LineSpan span)
    {
        const std::int32_t p = ProgramCount(c);
        if (p >= TBasicData::kMaxPrgN) return;
        const auto n = static_cast<std::size_t>(p);
        c.b.StartLineN[n] = span.start;
        c.b.EndLineN[n] = span.end;
        c.b.DefLineN[n] = span.end;  // no DC/DS row until the opcode analysis finds one
        c.b.PrgKazuInFile = p + 1;
    }
    static View PrgName(const Ctx& c, std::int32_t p)
    {
        return HasProgram(c, p) ? c.b.PrgNameN[static_cast<std::size_t>(p)].view() : View();
    }
    // A name longer than its cell is kept cut to whole characters.
    static void SetPrgName(const Ctx& c, std::int32_t p, View name)
    {
        if (HasProgram(c, p)) {
            auto& cell = c.b.PrgNameN[static_cast<std::size_t>(p)];
            cell.Set(casl::chars::CutWholeChars(UpToNul(name), cell.kMaxLen));
        }
    }
    static bool Called(const Ctx& c, std::int32_t p)
    {
        return HasProgram(c, p) && c.b.CalledFlagN[static_cast<std::size_t>(p)] != 0;
    }
    static void SetCalled(const Ctx& c, std::int32_t p, bool called)
    {
        if (HasProgram(c, p)) c.b.CalledFlagN[static_cast<std::size_t>(p)] = called ? 1 : 0;
    }
    static std::int32_t PrgStartAdr(const Ctx& c, std::int32_t p)
    {
        return HasProgram(c, p) ? c.b.AbAdrAtStartN[static_cast<std::size_t>(p)] : 0;
    }
    // A program without DC/DS rows has its END row as its first DC/DS row.
    static void SetDefLine(const Ctx& c, std::int32_t p, std::optional<std::int32_t> line)
    {
        if (!HasProgram(c, p)) return;
        const auto n = static_cast<std::size_t>(p);
        c.b.DefLineN[n] = line.value_or(c.b.EndLineN[n]);
    }
    static std::optional<std::int32_t> DefLine(const Ctx& c, std::int32_t p)
    {
        if (!HasProgram(c, p)) return std::nullopt;
        return c.b.DefLineN[static_cast<std::size_t>(p)];
    }
    // The rows of one program are examined at a time: every row belongs to
    // the current program.
    static std::int32_t ProgramOfLine(const Ctx& c, std::int32_t) { return c.cs.PrgNrCS; }

    // The start address of the program whose rows are examined.
    static std::int32_t CurrentPrgStartAdr(const Ctx& c)
    {
        const std::int32_t p = std::clamp<std::int32_t>(c.b.PrgNrN, 0, TBasicData::kPrgSlotsN - 1);
        return c.b.AbAdrAtStartN[static_cast<std::size_t>(p)];
    }
    // A row's address is not recorded while the program is examined: it is
    // the program's start address plus the words of the rows before it.
    static LineAddress Address(const Ctx& c, std::int32_t i)
    {
        if (!HasLine(c, i)) return {};
        std::int32_t rel = 0;
        for (std::int32_t row = std::max<std::int32_t>(c.cs.StartRowCS, 0); row < i; ++row) {
            rel += c.cs.WordKazuCS[static_cast<std::size_t>(row)];
        }
        return LineAddress{rel, CurrentPrgStartAdr(c) + rel};
    }
    // The address of a row: its label's entry in the label table.
    static void SetLineAdr(const Ctx& c, std::int32_t i, std::int32_t adr)
    {
        if (HasLine(c, i)) c.cs.RowAdrCS[static_cast<std::size_t>(i)] = adr;
    }
    static void MarkLabelUsed(const Ctx& c, std::int32_t i) { SetLabelUsed(c, i, true); }

    // The words of macro expansions go to the checker's one list for the
    // program, in row order; the per-program clear empties it.
    static void ClearWordList(const Ctx&, std::int32_t) {}
    static void AddWord(const Ctx& c, std::int32_t i, const WordData& w)
    {
        if (!HasLine(c, i) || c.cs.MacroWordKazuCS < 0 || c.cs.MacroWordKazuCS >= TCorrectScode::kMacroWords) return;
        c.cs.MacroWordCS[static_cast<std::size_t>(c.cs.MacroWordKazuCS++)] = static_cast<std::int16_t>(w.Word);
    }
    // The char table keeps no string copies of its cells.
    static void SetSlotCopy(const Ctx&, std::int32_t, std::int32_t, View) {}
};

// Whether the END line of a program belongs to the lines a step visits.
enum class EndLine { kIncluded, kExcluded };

// The lines [first, end) of program p that a step visits, clamped to the
// storage; empty for an index that is not a program of the file.
struct LineRange {
    std::int32_t first = 0;
    std::int32_t end = 0;
};

template <class A>
LineRange ProgramLines(const Ctx& c, std::int32_t p, EndLine end_line)
{
    const std::optional<LineSpan> span = A::Program(c, p);
    if (!span) return {};
    const std::int64_t first = std::max<std::int64_t>(span->start, 0);
    std::int64_t end = static_cast<std::int64_t>(span->end) + (end_line == EndLine::kIncluded ? 1 : 0);
    end = std::min<std::int64_t>(end, A::LineCount(c));
    if (end < first) return {};
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(end)};
}

// Applies M to the access of every record storage, for the explicit
// instantiations of the families.
#define ORVANE_FOR_RECORD_STORAGES(M) \
    M(line_access::NarrowInline)      \
    M(line_access::NarrowBuffer)      \
    M(line_access::WideInline)        \
    M(line_access::WideBuffer)

// The objects of the process, for the entry points that work on them.
inline Ctx Globals() { return Ctx{*pBasicData, *pCorrectScode}; }

}  // namespace line_access
