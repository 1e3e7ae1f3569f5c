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
    // The lowest address at or above a that has labels; the machine's
    // address count when there is none.
    std::int32_t NextLabelled(std::int32_t a) const;
    // The addresses below this one may have a line; none at or above it.
    std::int32_t Extent() const { return static_cast<std::int32_t>(line_at_.size()); }
    // The columns of the longest label text of the addresses [first, end).
    std::size_t LongestLabels(std::int32_t first, std::int32_t end) const;

private:
    // Notes line i for the addresses from .. to - 1 (those of the machine)
    // that no line came to first.
    void Cover(std::int64_t from, std::int64_t to, std::int32_t i);

    // The line of every address up to the highest one a line covers: a
    // small program keeps a small table.
    std::vector<std::int32_t> line_at_;
    std::size_t covered_end_ = 0;  // while the table is built: past the highest address covered
    // The label texts of the addresses that have labels, in address order
    // (the labels join in file order, which keeps to address order).
    struct Labels {
        std::int32_t address;
        Text text;
    };
    std::vector<Labels> labels_;
    // The first entry at or above address a.
    std::size_t Seek(std::int32_t a) const;
    // The entry found last: the first at or above its address.
    mutable std::size_t cursor_ = 0;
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
