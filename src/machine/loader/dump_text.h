#pragma once
// Small text pieces of the dump files, appended to a string: padding to a
// column width. A width counts the columns the
// caller measured (the records' own measure), not UTF-8 bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace loader {

inline void AppendBlanks(std::string& out, std::size_t n) { out.append(n, ' '); }

// "00" to "99": a number is written two digits per step.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the decimal digits of n so that they end just before `end`;
// returns where they begin (at most 20 characters before `end`).
inline char* PutDigitsBefore(char* end, std::uint64_t n)
{
    while (n >= 100) {
        const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        end -= 2;
        std::memcpy(end, &kDigitPairs[pair], 2);
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(n) * 2], 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// A memory row put together in a fixed buffer and appended to the text in
// pieces: a row is some dozen short parts, and each append to a string costs
// more than the characters it adds. Flush() before anyone else appends.
class RowBuffer {
public:
    explicit RowBuffer(std::string& out) : out_(out) {}
    ~RowBuffer() { Flush(); }
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    void Put(char c)
    {
        Room(1);
        buf_[n_++] = c;
    }
    void Put(std::string_view text)
    {
        if (text.empty()) return;  // most rows have no label text
        if (text.size() > kSize) {
            Flush();
            out_ += text;
            return;
        }
        Room(text.size());
        std::memcpy(buf_ + n_, text.data(), text.size());
        n_ += text.size();
    }
    void Blanks(std::size_t k)
    {
        static constexpr char kBlanks[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        while (k > 0) {
            const std::size_t m = std::min(k, sizeof kBlanks);
            PutHead(kBlanks, m);
            k -= m;
        }
    }
    // The first `used` characters of a block. The whole block is copied (a
    // copy of a fixed size is a few moves, not a call) and the rest of it
    // is written over by what comes next.
    template <std::size_t N>
    void PutHead(const char (&block)[N], std::size_t used)
    {
        static_assert(N <= kSize);
        Room(N);
        std::memcpy(buf_ + n_, block, N);
        n_ += std::min(used, N);
    }
    // The text right-aligned in `width` columns; `columns` is the text's own.
    void Right(std::string_view text, std::size_t width, std::size_t columns)
    {
        if (columns < width) Blanks(width - columns);
        Put(text);
    }
    void Flush()
    {
        out_.append(buf_, n_);
        n_ = 0;
    }

private:
    static constexpr std::size_t kSize = 256;
    void Room(std::size_t k)
    {
        if (kSize - n_ < k) Flush();
    }
    std::string& out_;
    char buf_[kSize];
    std::size_t n_ = 0;
};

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
