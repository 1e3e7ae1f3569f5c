#pragma once
// The operands of an operand field or a DC list as a test writes it: split
// at the commas outside quotes, each as written.

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

inline std::vector<std::string> SplitOperands(std::string_view field)
{
    std::vector<std::string> out;
    if (field.empty()) return out;
    std::string cur;
    bool quoted = false;
    for (const char ch : field) {
        if (ch == '\'') quoted = !quoted;
        if (ch == ',' && !quoted) {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += ch;
    }
    out.push_back(cur);
    return out;
}

}  // namespace test_support
