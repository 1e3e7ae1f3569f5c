#pragma once
// Small text pieces of the dump files, appended to a string: padding to a
// column width. A width counts the columns the
// caller measured (the records' own measure), not UTF-8 bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace loader {

inline void AppendBlanks(std::string& out, std::size_t n) { out.append(n, ' '); }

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
        while (k > 0) {
            Room(1);
            const std::size_t m = std::min(k, kSize - n_);
            std::memset(buf_ + n_, ' ', m);
            n_ += m;
            k -= m;
        }
    }
    // The text right-aligned in `width` columns; `columns` is the text's own.
    void Right(std::string_view text, std::size_t width, std::size_t columns)
    {
        if (columns < width) Blanks(width - columns);
        Put(text);
    }
    // A non-negative number right-aligned in `width` columns (wider when it
    // needs more).
    void NumberRight(std::uint64_t n, std::size_t width)
    {
        char digits[20];
        std::size_t k = sizeof digits;
        do {
            digits[--k] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        Right(std::string_view(digits + k, sizeof digits - k), width, sizeof digits - k);
    }
    // Four hexadecimal digits at least.
    void Hex4(std::uint32_t v)
    {
        static constexpr char kHex[] = "0123456789ABCDEF";
        char digits[8];
        std::size_t k = sizeof digits;
        do {
            digits[--k] = kHex[v & 0xFu];
            v >>= 4;
        } while (v != 0 || sizeof digits - k < 4);
        Put(std::string_view(digits + k, sizeof digits - k));
    }
    // Room for `k` characters that the caller writes at the place returned.
    char* Take(std::size_t k)
    {
        Room(k);
        char* at = buf_ + n_;
        n_ += k;
        return at;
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
