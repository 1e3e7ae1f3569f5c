#pragma once
// Small text pieces of the dump files, appended to a string: padding to a
// column width. A width counts the columns the
// caller measured (the records' own measure), not UTF-8 bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace loader {

inline void AppendBlanks(std::string& out, std::size_t n) { out.append(n, ' '); }

// The text right-aligned in `width` columns; `columns` is the text's own.
inline void AppendRight(std::string& out, std::string_view text, std::size_t width, std::size_t columns)
{
    if (columns < width) AppendBlanks(out, width - columns);
    out += text;
}
// The same for ASCII text, whose columns are its bytes.
inline void AppendRight(std::string& out, std::string_view ascii, std::size_t width)
{
    AppendRight(out, ascii, width, ascii.size());
}

// The text left-aligned in `width` columns.
inline void AppendLeft(std::string& out, std::string_view text, std::size_t width, std::size_t columns)
{
    out += text;
    if (columns < width) AppendBlanks(out, width - columns);
}

}  // namespace loader
