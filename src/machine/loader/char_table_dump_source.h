#pragma once
// Where the dump of mode "NH" takes its rows, labels and source lines: the
// char-table records. Its rows run to nine past the end of the laid words
// (maxAdr), or past the highest address a run stored beyond them, within the
// 3500 words of its memory; the labels of an address
// come from the label table, whole, however many share the address; the
// source of a word is the row that produced it.

#include <cstdint>
#include <string>

#include "machine/comet2.h"
#include "machine/loader/dump_source.h"
#include "model/basic_data.h"
#include "model/label_space.h"

namespace loader {

class CharTableDumpSource final : public DumpSource {
public:
    CharTableDumpSource(const TBasicData& b, const TLabelSpace& labels, const Tcomet2& m);

    std::int32_t RowEnd() const override;
    std::int32_t ReservedAreaEnd() const override;
    std::size_t LongestLabels() const override;
    LabelCell LabelsAt(std::int32_t a) const override;
    std::int32_t LineAt(std::int32_t a) const override;
    bool AppendSource(std::string& out, std::int32_t l, std::int32_t a) const override;

private:
    const TBasicData& b_;
    const TLabelSpace& labels_;
    std::int32_t laid_end_;    // one past the last laid word
    std::int32_t stored_end_;  // one past the highest word a run stored, at least laid_end_
};

}  // namespace loader
