#pragma once
// Which source line produced the word at an address, and which labels name
// it: found through an index built once from the line records, never by
// walking the lines for every address.
//
// A line answers for the addresses of its words: the first line, from the
// first program's START line on in file order, whose words cover the
// address. An address no line covers may be a word of a literal pool: the
// line that wrote the literal answers (by the literal rule of
// image_family.h), within the pool's program.
//
// The labels of an address are those of the lines whose address it is, in
// file order, joined by single blanks. A label counts only while the
// labelled lines before it in the file lie at or below its address, so a
// label out of address order (a line the address pass left without an
// address) never shows at a lower address.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/comet2.h"
#include "model/basic_data.h"

namespace loader {

template <class F>
class AddressIndex {
public:
    using Text = typename F::Text;

    explicit AddressIndex(const TBasicData& b);

    // The index of the line, or -1.
    std::int32_t LineAt(std::int32_t a) const;
    // The labels at a joined by blanks; empty when there is none.
    const Text& LabelsAt(std::int32_t a) const;
    // The columns of the longest label text of the addresses [first, end).
    std::size_t LongestLabels(std::int32_t first, std::int32_t end) const;

private:
    std::vector<std::int32_t> line_at_;
    std::vector<Text> labels_;
};

// AdrToLine of the machine: the index's line for every address 0..65035.
template <class F>
int FillAdrToLine(const AddressIndex<F>& index, Tcomet2& m);

}  // namespace loader

// The entry points on the global objects.
int SetAdrToLineNW();
std::int32_t GetLineAtAdrNW(std::int32_t a);
std::int32_t GetLineAtAdrNA(std::int32_t a);
std::u16string GetLabelsAtAdrNW(std::int32_t a);
std::string GetLabelsAtAdrNA(std::int32_t a);
