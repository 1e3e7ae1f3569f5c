#include "machine/loader/address_index.h"

#include <algorithm>

#include "machine/loader/image_family.h"

namespace loader {

namespace {

constexpr std::int32_t kAddresses = Tcomet2::kAddressCount;

bool IsAddress(std::int64_t a) { return a >= 0 && a < kAddresses; }

}  // namespace

template <class F>
void AddressIndex<F>::Cover(std::int64_t from, std::int64_t to, std::int32_t i)
{
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, kAddresses);
    if (from >= to) return;
    // The table grows once per range, not once per address (and mostly not
    // at all: it starts at the reserved size).
    if (static_cast<std::size_t>(to) > line_at_.size()) line_at_.resize(static_cast<std::size_t>(to), -1);
    covered_end_ = std::max(covered_end_, static_cast<std::size_t>(to));
    for (auto at = static_cast<std::size_t>(from); at < static_cast<std::size_t>(to); ++at) {
        if (line_at_[at] < 0) line_at_[at] = i;
    }
}

template <class F>
AddressIndex<F>::AddressIndex(const TBasicData& b)
{
    const auto& lines = F::Lines(b);
    const auto& prgs = F::Prgs(b);
    const auto line_count = static_cast<std::int32_t>(lines.size());
    line_at_.assign(static_cast<std::size_t>(std::clamp<std::int32_t>(b.ReservedMrySize, 0, kAddresses)), -1);

    // The words of the lines, the first line in file order winning.
    const std::int32_t first_line = prgs.empty() ? line_count : std::max(prgs.front().StartLine, 0);
    for (std::int32_t i = first_line; i < line_count; ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        const std::int64_t from = std::max<std::int64_t>(line.LineAdr, 0);
        const std::int64_t to = std::min<std::int64_t>(std::int64_t{line.LineAdr} + line.word_kazu, kAddresses);
        Cover(from, to, i);
    }
    // The literal pools, where no line's words lie.
    for (std::size_t p = 0; p < prgs.size(); ++p) {
        const auto& prg = prgs[p];
        const LineRange range = ProgramLines<F>(b, static_cast<std::int32_t>(p));
        for (std::int32_t i = range.first; i < range.end; ++i) {
            const auto* lite = PoolLiteral(lines[static_cast<std::size_t>(i)]);
            if (lite == nullptr) continue;
            const std::int64_t from = lite->vecMozi.empty() ? lite->Adr : lite->vecMozi.front().Adr;
            const std::int64_t to = from + PoolWords(*lite);
            Cover(std::max<std::int64_t>(from, prg.LiteAdrAtStart), std::min<std::int64_t>(to, std::int64_t{prg.PrgEndAdr} + 1), i);
        }
    }
    // The table ends at the highest address a line covers.
    line_at_.resize(covered_end_);

    // The labels, in file order, while they keep to address order. The list
    // takes its room once: grown step by step it would hold up to twice the
    // room, and for a moment three times, at the link's peak of memory.
    labels_.reserve(static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return HasLabel(line.LabelText); })));
    std::int64_t highest = -1;
    for (const auto& line : lines) {
        if (!HasLabel(line.LabelText)) continue;
        const std::int32_t a = line.LineAdr;
        if (a >= highest && IsAddress(a)) {
            if (!labels_.empty() && labels_.back().address == a) {
                labels_.back().text += typename Text::value_type(' ');
                labels_.back().text += line.LabelText;
            } else {
                labels_.push_back({a, line.LabelText});
            }
        }
        highest = std::max<std::int64_t>(highest, a);
    }
}

template <class F>
std::int32_t AddressIndex<F>::LineAt(std::int32_t a) const
{
    return a >= 0 && static_cast<std::size_t>(a) < line_at_.size() ? line_at_[static_cast<std::size_t>(a)] : -1;
}

template <class F>
std::size_t AddressIndex<F>::Seek(std::int32_t a) const
{
    // A dump asks for every address in order: from where the last answer
    // was, the next entry is at most a step away; any other order searches.
    std::size_t k = cursor_;
    if (k > labels_.size() || (k > 0 && labels_[k - 1].address >= a)) {
        k = static_cast<std::size_t>(
            std::lower_bound(labels_.begin(), labels_.end(), a,
                             [](const Labels& l, std::int32_t address) { return l.address < address; }) -
            labels_.begin());
    } else {
        while (k < labels_.size() && labels_[k].address < a) ++k;
    }
    cursor_ = k;
    return k;
}

template <class F>
const typename F::Text& AddressIndex<F>::LabelsAt(std::int32_t a) const
{
    static const Text kNone;
    const std::size_t k = Seek(a);
    return k < labels_.size() && labels_[k].address == a ? labels_[k].text : kNone;
}

template <class F>
std::int32_t AddressIndex<F>::NextLabelled(std::int32_t a) const
{
    const std::size_t k = Seek(a);
    return k < labels_.size() ? labels_[k].address : kAddresses;
}

template <class F>
std::size_t AddressIndex<F>::LongestLabels(std::int32_t first, std::int32_t end) const
{
    std::size_t longest = 0;
    for (const Labels& l : labels_) {
        if (l.address >= first && l.address < end) longest = std::max(longest, F::Width(l.text));
    }
    return longest;
}

template <class F>
int FillAdrToLine(const AddressIndex<F>& index, Tcomet2& m)
{
    // Past the highest address a line covers, every address reads -1.
    const std::int32_t covered = std::min(index.Extent(), Tcomet2::kRunCountScanEnd + 1);
    for (std::int32_t a = 0; a < covered; ++a) m.AdrToLine[a] = index.LineAt(a);
    std::fill(m.AdrToLine + covered, m.AdrToLine + Tcomet2::kRunCountScanEnd + 1, -1);
    return 0;
}

template class AddressIndex<WideImage>;
template class AddressIndex<NarrowImage>;
template int FillAdrToLine<WideImage>(const AddressIndex<WideImage>&, Tcomet2&);
template int FillAdrToLine<NarrowImage>(const AddressIndex<NarrowImage>&, Tcomet2&);

}  // namespace loader
