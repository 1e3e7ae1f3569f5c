#include "machine/loader/char_table_dump_source.h"

#include <algorithm>
#include <string_view>

#include "platform/codecs.h"

namespace loader {

namespace {

constexpr std::int32_t kMemoryN = TBasicData::kMaxMemoryN;

// The labels of an address, whole: a dump row shows every name.
std::string LabelText(const TLabelSpace& labels, std::int32_t a)
{
    std::string text;
    labels.GetLabelsAtAdr(a, text, std::string::npos);
    return text;
}

}  // namespace

CharTableDumpSource::CharTableDumpSource(const TBasicData& b, const TLabelSpace& labels, const Tcomet2& m)
    : b_(b),
      labels_(labels),
      laid_end_(std::clamp(m.maxAdr, 0, kMemoryN)),
      stored_end_(std::clamp(std::max(m.maxAdr, m.maxStoredAdr + 1), 0, kMemoryN))
{
}

// The rows reach past the highest address a run stored.
std::int32_t CharTableDumpSource::RowEnd() const { return std::min(stored_end_ + 10, kMemoryN); }

std::int32_t CharTableDumpSource::ReservedAreaEnd() const { return laid_end_ - 1; }

std::size_t CharTableDumpSource::LongestLabels() const
{
    std::size_t longest = 0;
    for (std::int32_t a = 0; a < std::min(laid_end_ + 5, kMemoryN); ++a) {
        longest = std::max(longest, LabelText(labels_, a).size());
    }
    return longest;
}

LabelCell CharTableDumpSource::LabelsAt(std::int32_t a) const
{
    const std::string text = LabelText(labels_, a);
    if (text.empty()) return {};
    // CP932 bytes are the columns the text takes.
    return LabelCell{platform::Cp932ToUtf8(text), text.size()};
}

std::int32_t CharTableDumpSource::LineAt(std::int32_t a) const
{
    if (a < 0 || a >= kMemoryN) return -1;
    const std::int32_t l = b_.AdrLineN[static_cast<std::size_t>(a)];
    return l >= 0 && l < TBasicData::kMaxRowN ? l : -1;
}

bool CharTableDumpSource::AppendSource(std::string& out, std::int32_t l, std::int32_t) const
{
    if (l < 0 || l >= TBasicData::kMaxRowN) return false;
    const std::string_view row = b_.SrcRowN[static_cast<std::size_t>(l)].view();
    if (row.empty()) return false;
    // A row without a label stands ten blanks in.
    if (row.front() == ' ') out.append(10, ' ');
    out += platform::Cp932ToUtf8(row);
    return true;
}

}  // namespace loader
