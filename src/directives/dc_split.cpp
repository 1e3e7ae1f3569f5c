// The operand text of a DC line cut into its operand records.
#include "directives/const_oprnd_records.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_operand_checks_msgs.h"
#include "directives/dc_text.h"

namespace directives {

template <class A>
int SplitDcOperands(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using C = typename A::Char;
    using View = typename A::View;
    using Oprnd = DcOprndOf<A>;
    if (!A::HasStore(c, line, 0)) {
        findings::Report(p.pipe, c.cs, msg::kNoOperandBuffer, line);
        return 254;
    }
    auto* target = A::DcOprnds(c, line);
    if (target == nullptr) return 0;

    // Trimmed first, so that a blank the narrow lists keep at their end
    // belongs to no operand.
    const View s = casl::chars::TrimmedView(A::Oprnd(c, line, 0));
    // Where operand r ends: its comma, or the end of the text; kNone for an
    // unclosed constant, which makes no record.
    auto end_of = [&](std::size_t r) {
        std::size_t from = r;
        if (IsApost(s[r])) {
            const std::size_t close = ClosingApost(s, r);
            if (close == kNone) return kNone;
            from = close + 1;  // text behind the constant stays with it
        }
        return std::min(s.find(C(','), from), s.size());
    };
    std::size_t count = 0;
    for (std::size_t r = 0; r < s.size(); ++count) {
        const std::size_t comma = end_of(r);
        if (comma == kNone) break;
        r = comma + 1;  // past the comma; a comma at the end starts no operand
    }
    std::vector<Oprnd> records;
    records.reserve(count);
    for (std::size_t r = 0; records.size() < count;) {
        const std::size_t comma = end_of(r);
        Oprnd rec;
        TextOf(rec).assign(s.substr(r, comma - r));
        SetTag(rec, IsApost(s[r]) ? std::string_view("CharConst") : p.split_tag);
        records.push_back(std::move(rec));
        r = comma + 1;
    }
    // A long list keeps no room to grow: the records live until the dumps.
    records.shrink_to_fit();
    *target = std::move(records);
    return CheckDcOperands<A>(c, p, line) > 0 ? 1 : 0;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(SplitDcOperands)

}  // namespace directives
