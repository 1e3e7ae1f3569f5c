/*
 * Gives each line its place in the program and lays its words. A line's record is looked up and
 * stamped with the running index and address, and its word list is rebuilt. Both counters then
 * advance by one per word, so consecutive calls number a program's lines and words in order.
 * Two-word lines copy the record's own words; RPUSH and RPOP lines take fixed word sequences and
 * are left with no operand.
 */
#include "constants/address_pass/word_lists.h"

#include "model/correct_scode.h"
#include "model/opcode_table.h"

namespace constants {

namespace {

// The line at its place: index and address from the counters, an empty word
// list. Null for a line outside the records.
template <class Rec>
Rec* Place(TBasicData& b, std::int32_t line, std::int32_t index, std::int32_t adr)
{
    // With no record for the line, no words are laid and both counters stay as they were.
    Rec* rec = At(LinesOf<Rec>(b), line);
    if (rec == nullptr) return nullptr;
    // Stamped before any word is appended, so the line's address is the address of its first word.
    rec->IndexInPrg = index;
    rec->LineAdr = adr;
    rec->vecWord.clear();
    return rec;
}

// Example: index 5 and address 100 before a two-word line give words at 100 and 101, and leave the
// counters at 7 and 102.
void Append(std::vector<WordData>& words, std::int32_t word, std::int32_t& index, std::int32_t& adr,
            std::int32_t line, const char* tag)
{
    words.push_back(WordData{word, index, adr, line, tag});
    ++index;
    ++adr;
}

}  // namespace

template <class Rec>
int LayTwoWords(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr)
{
    if (Rec* rec = Place<Rec>(b, line, index, adr)) {
        rec->vecWord.reserve(2);
        Append(rec->vecWord, rec->Word1, index, adr, 0, "");
        Append(rec->vecWord, rec->Word2, index, adr, 0, "");
    }
    return 0;
}

template <class Rec>
int LayRpush(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr)
{
    if (Rec* rec = Place<Rec>(b, line, index, adr)) {
        const auto words = RpushWords();
        rec->vecWord.reserve(words.size());
        // Even positions are tagged as code words and odd ones as address words. Each word records
        // its line here, whereas a plain two-word line records 0.
        for (std::size_t k = 0; k < words.size(); ++k) {
            Append(rec->vecWord, words[k], index, adr, line, k % 2 == 0 ? "A code word of RPUSH" : "An address word of RPUSH");
        }
        // The count is set to 14 here, not taken from the sequence's length.
        rec->word_kazu = 14;
        rec->OprndKazu = 0;
    }
    return 0;
}

template <class Rec>
int LayRpop(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr)
{
    if (Rec* rec = Place<Rec>(b, line, index, adr)) {
        for (const std::int32_t w : RpopWords()) Append(rec->vecWord, w, index, adr, line, "A part of of RPOP");
        rec->word_kazu = 7;
        rec->OprndKazu = 0;
    }
    return 0;
}

// The templates are defined only in this file, so these instantiations are what the header's
// declarations link against.
template int LayTwoWords<SrcDataW>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);
template int LayTwoWords<SrcDataA>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);
template int LayRpush<SrcDataW>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);
template int LayRpush<SrcDataA>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);
template int LayRpop<SrcDataW>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);
template int LayRpop<SrcDataA>(TBasicData&, std::int32_t, std::int32_t&, std::int32_t&);

}  // namespace constants

#define WORD_LIST_MEMBER(name, fn, Rec)                                         \
    int name(std::int32_t line, std::int32_t& index, std::int32_t& adr)         \
    {                                                                           \
        return constants::fn<Rec>(*pBasicData, line, index, adr);              \
    }
WORD_LIST_MEMBER(SetMryInAt2Words_NWCS, LayTwoWords, SrcDataW)
WORD_LIST_MEMBER(SetMryInAt2WordLineA, LayTwoWords, SrcDataA)
WORD_LIST_MEMBER(SetMryInAtRPUSH_NWCS, LayRpush, SrcDataW)
WORD_LIST_MEMBER(SetMryInAtRPUSH_NACS, LayRpush, SrcDataA)
WORD_LIST_MEMBER(SetMryInAtRPOP_NWCS, LayRpop, SrcDataW)
WORD_LIST_MEMBER(SetMryInAtRPOP_NACS, LayRpop, SrcDataA)
#undef WORD_LIST_MEMBER
