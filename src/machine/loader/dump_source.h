#pragma once
// Where a dump file takes the rows, labels and source lines of the memory
// table from: the records of the family of modes whose dump it is. The wide
// and narrow records answer through one template (RecordDumpSource); the
// char-table records of mode "NH" through CharTableDumpSource
// (char_table_dump_source.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/comet2.h"
#include "machine/loader/address_index.h"
#include "machine/loader/dump_desc.h"
#include "model/basic_data.h"

namespace loader {

struct LabelCell {
    std::string utf8;
    std::size_t columns = 0;
};

class DumpSource {
public:
    virtual ~DumpSource() = default;
    // Memory rows are written for the addresses 0 .. RowEnd() - 1.
    virtual std::int32_t RowEnd() const = 0;
    // The address after whose row the dash line closes the reserved area;
    // -1 for none.
    virtual std::int32_t ReservedAreaEnd() const = 0;
    // Columns of the longest label text that sizes the label column.
    virtual std::size_t LongestLabels() const = 0;
    // The labels of address a (empty for none).
    virtual LabelCell LabelsAt(std::int32_t a) const = 0;
    // The lowest address at or above a that may have labels: the rows in
    // between ask for none.
    virtual std::int32_t NextLabelled(std::int32_t a) const { return a; }
    // The source line that produced the word at a, or -1.
    virtual std::int32_t LineAt(std::int32_t a) const = 0;
    // Appends the source text of line l for the row of a. False when the
    // line shows no text (then it does not count as written).
    virtual bool AppendSource(std::string& out, std::int32_t l, std::int32_t a) const = 0;
    // The bytes AppendSource appends for line l in the row of a (`bytes`);
    // false where it appends none. A source may count them without making
    // the text: every line of a dump is counted before it is written.
    virtual bool SourceBytes(std::int32_t l, std::int32_t a, std::size_t& bytes) const;
};

// The wide records (lines through the machine's AdrToLine) or the narrow
// ones (lines through the address index). Rows run to ten past the
// reserved size; the label column is sized by the labels of the reserved
// area.
template <class F>
class RecordDumpSource final : public DumpSource {
public:
    RecordDumpSource(const TBasicData& b, const Tcomet2& m, const DumpDesc& d);

    std::int32_t RowEnd() const override;
    std::int32_t ReservedAreaEnd() const override;
    std::size_t LongestLabels() const override;
    LabelCell LabelsAt(std::int32_t a) const override;
    std::int32_t NextLabelled(std::int32_t a) const override;
    std::int32_t LineAt(std::int32_t a) const override;
    bool AppendSource(std::string& out, std::int32_t l, std::int32_t a) const override;
    bool SourceBytes(std::int32_t l, std::int32_t a, std::size_t& bytes) const override;

private:
    // AppendSource's text, made in a string or counted in a Utf8Count.
    template <class Out>
    bool PutSource(Out& out, std::int32_t l, std::int32_t a) const;

    const TBasicData& b_;
    const Tcomet2& m_;
    const DumpDesc& d_;
    AddressIndex<F> index_;
    std::int32_t reserved_;
};

}  // namespace loader
