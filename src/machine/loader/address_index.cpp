#include "machine/loader/address_index.h"

#include <algorithm>

#include "machine/loader/image_family.h"

namespace loader {

namespace {

constexpr std::int32_t kAddresses = Tcomet2::kAddressCount;

bool IsAddress(std::int64_t a) { return a >= 0 && a < kAddresses; }

}  // namespace

template <class F>
AddressIndex<F>::AddressIndex(const TBasicData& b) : line_at_(kAddresses, -1), labels_(kAddresses)
{
    const auto& lines = F::Lines(b);
    const auto& prgs = F::Prgs(b);
    const auto line_count = static_cast<std::int32_t>(lines.size());

    // The words of the lines, the first line in file order winning.
    const std::int32_t first_line = prgs.empty() ? line_count : std::max(prgs.front().StartLine, 0);
    for (std::int32_t i = first_line; i < line_count; ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        const std::int64_t from = std::max<std::int64_t>(line.LineAdr, 0);
        const std::int64_t to = std::min<std::int64_t>(std::int64_t{line.LineAdr} + line.word_kazu, kAddresses);
        for (std::int64_t a = from; a < to; ++a) {
            if (line_at_[static_cast<std::size_t>(a)] < 0) line_at_[static_cast<std::size_t>(a)] = i;
        }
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
            for (std::int64_t a = std::max<std::int64_t>(from, prg.LiteAdrAtStart); a < to && a <= prg.PrgEndAdr; ++a) {
                if (IsAddress(a) && line_at_[static_cast<std::size_t>(a)] < 0) line_at_[static_cast<std::size_t>(a)] = i;
            }
        }
    }
    // The labels, in file order, while they keep to address order.
    std::int64_t highest = -1;
    for (const auto& line : lines) {
        if (!HasLabel(line.LabelText)) continue;
        const std::int32_t a = line.LineAdr;
        if (a >= highest && IsAddress(a)) {
            Text& text = labels_[static_cast<std::size_t>(a)];
            if (!text.empty()) text += typename Text::value_type(' ');
            text += line.LabelText;
        }
        highest = std::max<std::int64_t>(highest, a);
    }
}

template <class F>
std::int32_t AddressIndex<F>::LineAt(std::int32_t a) const
{
    return IsAddress(a) ? line_at_[static_cast<std::size_t>(a)] : -1;
}

template <class F>
const typename F::Text& AddressIndex<F>::LabelsAt(std::int32_t a) const
{
    static const Text kNone;
    return IsAddress(a) ? labels_[static_cast<std::size_t>(a)] : kNone;
}

template <class F>
std::size_t AddressIndex<F>::LongestLabels(std::int32_t first, std::int32_t end) const
{
    std::size_t longest = 0;
    for (std::int32_t a = std::max(first, 0); a < std::min(end, kAddresses); ++a) {
        longest = std::max(longest, F::Width(labels_[static_cast<std::size_t>(a)]));
    }
    return longest;
}

template <class F>
int FillAdrToLine(const AddressIndex<F>& index, Tcomet2& m)
{
    for (std::int32_t a = 0; a <= Tcomet2::kRunCountScanEnd; ++a) m.AdrToLine[a] = index.LineAt(a);
    return 0;
}

template class AddressIndex<WideImage>;
template class AddressIndex<NarrowImage>;
template int FillAdrToLine<WideImage>(const AddressIndex<WideImage>&, Tcomet2&);
template int FillAdrToLine<NarrowImage>(const AddressIndex<NarrowImage>&, Tcomet2&);

}  // namespace loader
