#pragma once
// Where the text of a dump goes: into pieces of one small buffer, handed on
// to the file writer (RowPieces), or only counted (RowBytes). The memory
// rows take one walk for both, so that the count is the text's size
// exactly: the writer needs it before the first byte, and the text is never
// held whole.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace loader {

// The text put together in a buffer of 64 KiB and handed on a piece at a
// time: a row is some dozen short parts, and each is a few moves here
// rather than a write. Once `put` refuses a piece (the write failed),
// nothing more is handed on: Stopped() tells the walk to end.
class RowPieces {
public:
    using PutPiece = std::function<bool(std::string_view)>;

    // The characters of a row matter here (see RowBytes).
    static constexpr bool kWritesText = true;

    explicit RowPieces(const PutPiece& put) : put_(put), buf_(std::make_unique_for_overwrite<char[]>(kSize)) {}
    RowPieces(const RowPieces&) = delete;
    RowPieces& operator=(const RowPieces&) = delete;

    void Put(char c)
    {
        Room(1);
        buf_[n_++] = c;
    }
    void Put(std::string_view text)
    {
        // A text longer than the room fills it, piece by piece.
        while (text.size() > kSize - n_ && !stopped_) {
            const std::size_t k = kSize - n_;
            std::memcpy(buf_.get() + n_, text.data(), k);
            n_ = kSize;
            text.remove_prefix(k);
            Flush();
        }
        if (stopped_ || text.empty()) return;  // most rows have no label text
        std::memcpy(buf_.get() + n_, text.data(), text.size());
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
        std::memcpy(buf_.get() + n_, block, N);
        n_ += std::min(used, N);
    }
    // Hands on what the buffer holds: once the whole text is put, and
    // whenever the buffer is full.
    void Flush()
    {
        if (n_ > 0 && !stopped_) stopped_ = !put_(std::string_view(buf_.get(), n_));
        n_ = 0;
    }
    bool Stopped() const { return stopped_; }

private:
    static constexpr std::size_t kSize = std::size_t{64} << 10;
    void Room(std::size_t k)
    {
        if (kSize - n_ < k) Flush();
    }
    const PutPiece& put_;
    std::unique_ptr<char[]> buf_;
    std::size_t n_ = 0;
    bool stopped_ = false;
};

// The bytes a RowPieces would hand on for the same calls.
class RowBytes {
public:
    // Only lengths matter: an address or a word has the same length as any
    // other, so neither is formatted; the counts' widths are looked at.
    static constexpr bool kWritesText = false;

    void Put(char) { ++n_; }
    void Put(std::string_view text) { n_ += text.size(); }
    void Blanks(std::size_t k) { n_ += k; }
    // A text only counted (see DumpSource::SourceBytes).
    void Add(std::size_t bytes) { n_ += bytes; }
    template <std::size_t N>
    void PutHead(const char (&)[N], std::size_t used)
    {
        n_ += std::min(used, N);
    }
    static constexpr bool Stopped() { return false; }
    std::size_t Bytes() const { return n_; }

private:
    std::size_t n_ = 0;
};

// The text right-aligned in `width` columns in a row (a RowPieces or a
// RowBytes); `columns` is the text's own.
template <class Row>
void PutRight(Row& row, std::string_view text, std::size_t width, std::size_t columns)
{
    if (columns < width) row.Blanks(width - columns);
    row.Put(text);
}

}  // namespace loader
