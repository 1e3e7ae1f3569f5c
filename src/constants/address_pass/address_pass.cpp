#include "constants/address_pass/address_pass.h"

#include <algorithm>
#include <climits>
#include <string>
#include <type_traits>

#include "constants/address_pass/address_pass_texts.h"
#include "constants/address_pass/word_lists.h"
#include "constants/label_index.h"
#include "instructions/in_out.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/literal_rule.h"
#include "model/opcode_table.h"
#include "structure/start_operand.h"

namespace constants {

const AddressPassDesc kAddressPassNA{
    .pipe = findings::kNA,
    .adr_const = &kAdrConstNA,
    .start_operand = CkStartAdrOperandNA,
    .in_out_operand = address3_ckNACS,
    .in_out_words = InOut1NACS,
};
const AddressPassDesc kAddressPassAP{
    .pipe = findings::kAP,
    .adr_const = &kAdrConstAP,
    .start_operand = CkStartAdrOperandAP,
    .in_out_operand = address3_ckAPCS,
    .in_out_words = InOut1APCS,
};
const AddressPassDesc kAddressPassNW{
    .pipe = findings::kNW,
    .adr_const = &kAdrConstNW,
    .start_operand = CkStartAdrOperandNW,
    .in_out_operand = address3_ckNWCS,
    .in_out_words = InOut1NWCS,
};
const AddressPassDesc kAddressPassWP{
    .pipe = findings::kWP,
    .adr_const = &kAdrConstWP,
    .start_operand = CkStartAdrOperandWP,
    .in_out_operand = address3_ckNWP,
    .in_out_words = InOut1NWPCS,
};

namespace {

using casl::Op;
using casl::OpShape;

// What the pass does with a line, by its opcode and word count.
enum class Action {
    kAddressOperand2,  // r,adr: the address constant of operand 2, then two words
    kAddressOperand1,  // adr: the address constant of operand 1, then two words
    kOneWord,          // r1,r2 or POP
    kDc,
    kDs,
    kInOut,
    kRpush,
    kRpop,
    kNoOperand,        // NOP, RET
    kStartAlone,
    kStartOperand,
    kUnknown,
};

Action ActionOf(const casl::OpInfo* info, std::int32_t words)
{
    if (info == nullptr) return Action::kUnknown;
    const Op op = casl::OpOf(*info);
    switch (op) {
        case Op::DC: return Action::kDc;
        case Op::DS: return Action::kDs;
        // The macro instructions and NOP, RET with the words the table counts.
        case Op::IN:
        case Op::OUT: return words == info->words ? Action::kInOut : Action::kUnknown;
        case Op::RPUSH: return words == info->words ? Action::kRpush : Action::kUnknown;
        case Op::RPOP: return words == info->words ? Action::kRpop : Action::kUnknown;
        case Op::NOP:
        case Op::RET: return words == info->words ? Action::kNoOperand : Action::kUnknown;
        case Op::START: return words == 1 ? Action::kStartAlone : words == 2 ? Action::kStartOperand : Action::kUnknown;
        default: break;
    }
    const bool reg_adr = info->shape == OpShape::kRegAdr || info->shape == OpShape::kRegAdrOrRegs;
    const bool one_word = info->shape == OpShape::kRegAdrOrRegs || info->shape == OpShape::kReg;
    if (words == 2 && reg_adr) return Action::kAddressOperand2;
    if (words == 2 && info->shape == OpShape::kAdr) return Action::kAddressOperand1;
    if (words == 1 && one_word) return Action::kOneWord;
    return Action::kUnknown;
}

template <class A>
class Pass {
public:
    using Rec = typename A::Record;

    Pass(const line_access::Ctx& c, const AddressPassDesc& d, std::int32_t prg) : c_(c), d_(d), prg_(prg) {}

    int Run()
    {
        auto& prgs = PrgsOf<Rec>(c_.b);
        auto* prg = At(prgs, prg_);
        if (prg == nullptr) return 0;
        // Every address operand and IN/OUT operand names a label: one index
        // for the pass.
        const ScopedLabelIndex<A> labels(c_);
        if constexpr (std::is_same_v<Rec, SrcDataW>) {
            adr_ = GetAbAdrAtStartW(*prg);
        } else {
            adr_ = GetAbAdrAtStartA(*prg);
        }
        for (std::int32_t l = prg->StartLine; l < prg->EndLine; ++l) {
            if (!LayLine(l) || !WithinMemory(*prg, l + 1, prg->StartLine)) return -1;
        }
        prg->LiteAdrAtStart = adr_;
        for (std::int32_t l = prg->StartLine; l < prg->EndLine; ++l) {
            LayLiteral(l);
            if (!WithinMemory(*prg, prg->EndLine, l + 1)) return -1;
        }
        prg->PrgWordKazu = index_;
        prg->PrgEndAdr = adr_ - 1;
        if (auto* next = At(prgs, static_cast<std::int64_t>(prg_) + 1)) {
            next->AbAdrAtStart = adr_;
        } else {
            c_.b.SetReservedMrySize(adr_);
        }
        return 0;
    }

private:
    Rec* Line(std::int32_t l) { return A::Line(c_, l); }

    // false after an unknown opcode (reported).
    bool LayLine(std::int32_t l)
    {
        Rec* rec = Line(l);
        if (rec == nullptr) return false;
        if (rec->OpText.empty()) return true;
        const std::int32_t words = rec->word_kazu;
        const casl::OpInfo* info = casl::FindOp(typename A::View(rec->OpText), casl::kInRecords);
        switch (ActionOf(info, words)) {
            case Action::kAddressOperand2: return LayIfResolved(l, 2);
            case Action::kAddressOperand1: return LayIfResolved(l, 1);
            case Action::kOneWord: return LayOneWord(*rec, l, rec->Word1, "");
            case Action::kNoOperand:
                // NOP and RET: their only word is their code.
                rec->Word1 = casl::FirstWord(info->code_adr, 0, 0);
                return LayOneWord(*rec, l, rec->Word1, info->name);
            case Action::kStartAlone:
                rec->Word1 = 0;
                return LayOneWord(*rec, l, 0, "START");
            case Action::kStartOperand:
                if (d_.start_operand(prg_, l, 2) == 0) LayTwoWords<Rec>(c_.b, l, index_, adr_);
                return true;
            case Action::kDc:
                PlaceLine(*rec);
                Advance(words);
                return true;
            case Action::kDs: return LayDs(*rec, l, words);
            case Action::kInOut: return LayInOut(l, words);
            case Action::kRpush: return LayRpush<Rec>(c_.b, l, index_, adr_) == 0;
            case Action::kRpop: return LayRpop<Rec>(c_.b, l, index_, adr_) == 0;
            case Action::kUnknown: break;
        }
        findings::Report(d_.pipe, c_.cs, texts::kUnknownOpcode, l,
                         {typename A::View(rec->OpText), static_cast<std::int64_t>(l), static_cast<std::int64_t>(words)});
        return false;
    }

    // The address constant; a line whose constant is refused gets no place
    // (the check has counted its error).
    bool LayIfResolved(std::int32_t l, std::int32_t k)
    {
        if (CheckAdrConst<A>(c_, *d_.adr_const, l, k) == 0) LayTwoWords<Rec>(c_.b, l, index_, adr_);
        return true;
    }

    void PlaceLine(Rec& rec)
    {
        rec.IndexInPrg = index_;
        rec.LineAdr = adr_;
    }

    // A word count that no check has bounded cannot wrap the counters: they
    // saturate, and the size test stops the pass.
    void Advance(std::int64_t words)
    {
        index_ = Saturated(index_ + words);
        adr_ = Saturated(adr_ + words);
    }
    static std::int32_t Saturated(std::int64_t v)
    {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    }

    bool LayOneWord(Rec& rec, std::int32_t l, std::int32_t word, std::string_view tag)
    {
        PlaceLine(rec);
        rec.vecWord.assign(1, WordData{word, index_, adr_, l, std::string(tag)});
        Advance(1);
        return true;
    }

    // One record stands for the whole run of zero words.
    bool LayDs(Rec& rec, std::int32_t l, std::int32_t words)
    {
        PlaceLine(rec);
        rec.vecWord.clear();
        if (words > 0) {
            WordData run{0, index_, adr_, l,
                         "An operand of DS: Nr.0"};
            run.RunKazu = words;
            rec.vecWord.push_back(run);
        }
        Advance(words);
        return true;
    }

    // The expansion writes the twelve words; they take their addresses here.
    bool LayInOut(std::int32_t l, std::int32_t words)
    {
        d_.in_out_operand(l, 1);
        d_.in_out_operand(l, 2);
        d_.in_out_words(l);
        Rec& line = *Line(l);
        PlaceLine(line);
        std::int64_t k = 0;
        for (WordData& w : line.vecWord) {
            w.RelAdr = Saturated(index_ + k);
            w.AbAdr = Saturated(adr_ + k);
            k += w.RunKazu;
        }
        Advance(words);
        return true;
    }

    // The literal of a line with words, in line order: one word for a
    // numeric literal, one per character of a character literal.
    void LayLiteral(std::int32_t l)
    {
        Rec* rec = Line(l);
        if (rec == nullptr || PoolLiteral(*rec) == nullptr) return;
        if (rec->vecLiteConst.size() > 1) {
            findings::Report(d_.pipe, c_.cs, texts::kLiteralCount, l,
                             {static_cast<std::int64_t>(rec->vecLiteConst.size()), static_cast<std::int64_t>(prg_) + 1,
                              static_cast<std::int64_t>(l)});
        }
        auto& lit = rec->vecLiteConst.front();
        lit.LiteIndex = index_;
        lit.Adr = adr_;
        rec->Word2 = lit.Adr;
        if (rec->vecWord.size() > 1) rec->vecWord[1].Word = lit.Adr;
        if (lit.vecMozi.empty()) {
            Advance(1);
            return;
        }
        for (MoziData& item : lit.vecMozi) {
            item.Adr = adr_;
            Advance(1);
        }
    }

    // The size error as soon as the location counter passes the words that
    // programs may use; reported on the basic data, as the link's size check
    // reports it. The pass stops laying there, but the error names all the
    // words needed: those of the lines from `next_line` on and of the
    // literals from `next_literal` on are counted too.
    template <class Prg>
    bool WithinMemory(const Prg& prg, std::int32_t next_line, std::int32_t next_literal)
    {
        if (adr_ <= kProgramWordsLimit) return true;
        std::int64_t needed = adr_;
        for (std::int32_t l = next_line; l < prg.EndLine; ++l) {
            const Rec* rec = Line(l);
            if (rec != nullptr && !rec->OpText.empty()) needed += rec->word_kazu;
        }
        for (std::int32_t l = next_literal; l < prg.EndLine; ++l) {
            Rec* rec = Line(l);
            if (const auto* lit = rec != nullptr ? PoolLiteral(*rec) : nullptr) needed += PoolWords(*lit);
        }
        const findings::Msg& msg = needed > 65535 ? texts::kSizeAbove16Bits : texts::kSizeAboveStack;
        findings::Report(d_.pipe, c_.b, 1, msg, 0, {needed});
        return false;
    }

    const line_access::Ctx& c_;
    const AddressPassDesc& d_;
    std::int32_t prg_;
    std::int32_t index_ = 0;  // the running index: words laid so far
    std::int32_t adr_ = 0;    // the location counter: the address of the next word
};

}  // namespace

template <class A>
int AddressPass(const line_access::Ctx& c, const AddressPassDesc& d, std::int32_t prg)
{
    return Pass<A>(c, d, prg).Run();
}

}  // namespace constants

#define CONSTANTS_INSTANTIATE(name, fn, access, desc) \
    template int fn<line_access::access>(const line_access::Ctx&, const constants::AddressPassDesc&, std::int32_t);
CONSTANTS_ADDRESS_PASS_MEMBERS(CONSTANTS_INSTANTIATE)
#undef CONSTANTS_INSTANTIATE
CONSTANTS_ADDRESS_PASS_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
