#pragma once
// How often a piece occurs in a text (overlapping occurrences counted).

#include <string>
#include <string_view>

namespace test_support {

inline int CountOf(std::string_view text, std::string_view piece)
{
    int n = 0;
    for (std::size_t pos = text.find(piece); pos != std::string_view::npos; pos = text.find(piece, pos + 1)) ++n;
    return n;
}

}  // namespace test_support
