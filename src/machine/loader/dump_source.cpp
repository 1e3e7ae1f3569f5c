/*
 * Answers the dump writer's questions about rows, the reserved area, labels and source lines from
 * the wide or narrow records. Labels come through an AddressIndex built from the basic data.
 * Source lines come from the machine's AdrToLine for wide records and from the index for narrow
 * ones. PutSource makes a line's text once in a form that either appends it to a string or counts
 * its UTF-8 bytes, so the counted size matches what is written.
 */
#include "machine/loader/dump_source.h"

#include <algorithm>
#include <type_traits>

#include "machine/loader/image_family.h"

namespace loader {

template <class F>
RecordDumpSource<F>::RecordDumpSource(const TBasicData& b, const Tcomet2& m, const DumpDesc& d)
    : b_(b), m_(m), d_(d), index_(b), reserved_(std::max(b.ReservedMrySize, 0))
{
}

template <class F>
std::int32_t RecordDumpSource<F>::RowEnd() const
{
    // Rows run ten past the reserved area, capped at the memory size: a reserved size of 100 gives
    // rows 0 to 109.
    return std::min(reserved_ + 10, Tcomet2::kMemorySize);
}

template <class F>
std::int32_t RecordDumpSource<F>::ReservedAreaEnd() const
{
    const auto& prgs = F::Prgs(b_);
    // The dash line closes the reserved area only when the last program ends on its last word:
    // reserved 100 with a last PrgEndAdr of 99 gives 99; otherwise -1.
    return !prgs.empty() && prgs.back().PrgEndAdr == reserved_ - 1 ? reserved_ - 1 : -1;
}

template <class F>
std::size_t RecordDumpSource<F>::LongestLabels() const
{
    return index_.LongestLabels(0, reserved_);
}

template <class F>
LabelCell RecordDumpSource<F>::LabelsAt(std::int32_t a) const
{
    const auto& text = index_.LabelsAt(a);
    // An address without labels gets an empty cell of 0 columns, and the writer then shows the
    // address instead.
    if (text.empty()) return {};
    LabelCell cell{std::string(), F::Width(text)};
    AppendUtf8<F>(cell.utf8, text);
    return cell;
}

template <class F>
std::int32_t RecordDumpSource<F>::NextLabelled(std::int32_t a) const
{
    return index_.NextLabelled(a);
}

template <class F>
std::int32_t RecordDumpSource<F>::LineAt(std::int32_t a) const
{
    // Beyond the programs' memory no word has a source line.
    if (a < 0 || a > Tcomet2::kRunCountScanEnd) return -1;
    if constexpr (std::is_same_v<F, WideImage>) {
        return m_.AdrToLine[a];
    } else {
        return index_.LineAt(a);
    }
}

bool DumpSource::SourceBytes(std::int32_t l, std::int32_t a, std::size_t& bytes) const
{
    // Makes the text and measures it; RecordDumpSource overrides this to count without building a
    // string.
    std::string text;
    if (!AppendSource(text, l, a)) return false;
    bytes = text.size();
    return true;
}

template <class F>
bool RecordDumpSource<F>::AppendSource(std::string& out, std::int32_t l, std::int32_t a) const
{
    return PutSource(out, l, a);
}

template <class F>
bool RecordDumpSource<F>::SourceBytes(std::int32_t l, std::int32_t a, std::size_t& bytes) const
{
    Utf8Count count;
    if (!PutSource(count, l, a)) return false;
    bytes = count.bytes;
    return true;
}

template <class F>
template <class Out>
bool RecordDumpSource<F>::PutSource(Out& out, std::int32_t l, std::int32_t a) const
{
    const auto& lines = F::Lines(b_);
    if (l < 0 || static_cast<std::size_t>(l) >= lines.size()) return false;
    const auto& line = lines[static_cast<std::size_t>(l)];
    if (line.OpText.empty()) return false;
    const bool labelled = HasLabel(line.LabelText);
    auto op_and_operands = [&] {
        AppendUtf8<F>(out, line.OpText);
        out += ' ';
        AppendUtf8<F>(out, line.OprndField);
    };
    // A word of the line's literal lies after the line's own words.
    if (PoolLiteral(line) != nullptr && line.LineAdr < a) {
        out += d_.literal_source;
        if (labelled) {
            AppendUtf8<F>(out, line.LabelText);
            out += ' ';
        }
        op_and_operands();
        out += ')';
        return true;
    }
    // The label left-aligned in two columns at least.
    const std::size_t columns = labelled ? F::Width(line.LabelText) : 0;
    if (labelled) AppendUtf8<F>(out, line.LabelText);
    // A label of one column gets one blank here and the separator after it; a line with no label
    // gets two blanks and the separator.
    if (columns < 2) out.append(2 - columns, ' ');
    out += ' ';
    op_and_operands();
    return true;
}

// The template's members are defined in this file, so both families are instantiated here.
template class RecordDumpSource<WideImage>;
template class RecordDumpSource<NarrowImage>;

}  // namespace loader
