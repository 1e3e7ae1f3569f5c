#pragma once
// CompactText: a text value of 16 bytes, for the many text members of a line
// record. A source holds tens of thousands of lines and a line has a dozen
// texts, most of them empty or a word long, so the size of the empty text
// decides much of what a file costs.
//
// A text of up to kInlineChars characters (15 narrow, 7 wide: what a
// std::basic_string keeps without allocating) lives inside the value; a
// longer one in a block. The text of a value never changes under it: every
// change goes through assign, so values may share a block, and copies do.
// A line's texts are mostly pieces of one another (the working text is the
// raw text, the copy is the working text, the operand field a piece of it),
// so ShareFrom lets a value take a piece of another value's block instead of
// a block of its own. The text reads as a std::basic_string_view and converts
// to a std::basic_string where a caller needs one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

template <class CharT>
class CompactText {
public:
    using value_type = CharT;
    using View = std::basic_string_view<CharT>;
    using Text = std::basic_string<CharT>;
    using size_type = std::size_t;

    static constexpr std::size_t kInlineChars = 15 / sizeof(CharT);

    CompactText() noexcept { SetInlineSize(0); }
    // Made from any text, as a string is (NOLINT: implicit on purpose).
    CompactText(View text)  // NOLINT
    {
        SetInlineSize(0);
        assign(text);
    }
    CompactText(const Text& text) : CompactText(View(text)) {}  // NOLINT
    CompactText(const CharT* text) : CompactText(View(text)) {}  // NOLINT
    CompactText(const CompactText& other) noexcept
    {
        std::memcpy(chars_, other.chars_, sizeof chars_);
        if (IsHeap()) Retain(HeapBlock());
    }
    CompactText(CompactText&& other) noexcept
    {
        std::memcpy(chars_, other.chars_, sizeof chars_);
        other.SetInlineSize(0);
    }
    CompactText& operator=(const CompactText& other) noexcept
    {
        if (this != &other) {
            if (other.IsHeap()) Retain(other.HeapBlock());
            Release();
            std::memcpy(chars_, other.chars_, sizeof chars_);
        }
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept
    {
        if (this != &other) {
            Release();
            std::memcpy(chars_, other.chars_, sizeof chars_);
            other.SetInlineSize(0);
        }
        return *this;
    }
    CompactText& operator=(View text)
    {
        assign(text);
        return *this;
    }
    CompactText& operator=(const Text& text)
    {
        assign(View(text));
        return *this;
    }
    CompactText& operator=(const CharT* text)
    {
        assign(View(text));
        return *this;
    }
    ~CompactText() { Release(); }

    // The text := `text` (which may lie inside this value).
    CompactText& assign(View text)
    {
        if (text.size() <= kInlineChars) {
            // Through a copy, as the text may lie in this value's own block.
            CharT copy[kInlineChars];
            if (!text.empty()) std::memcpy(copy, text.data(), text.size() * sizeof(CharT));
            Release();
            if (!text.empty()) std::memcpy(chars_, copy, text.size() * sizeof(CharT));
            SetInlineSize(text.size());
            return *this;
        }
        if (IsHeap()) {
            // A block this value alone holds takes the text in place, unless
            // it is far larger (a file's store that this value's piece
            // outlived): the text then takes a block of its own size.
            Block* own = HeapBlock();
            if (SoleOwner(own) && own->room >= text.size() && own->room / 2 <= text.size()) {
                std::memmove(own->Chars(), text.data(), text.size() * sizeof(CharT));
                SetHeap(own, 0, text.size());
                return *this;
            }
        }
        Block* block = NewBlock(text);
        Release();
        SetHeap(block, 0, text.size());
        return *this;
    }
    void clear() { assign(View()); }

    // The text := `text`, sharing the block of `source` when `text` is a
    // piece of source's text: lying inside it, or equal to its beginning or
    // its end. Returns false, changing nothing, when it is not (or too short
    // to need a block); the caller then assigns it.
    bool ShareFrom(View text, const CompactText& source) noexcept
    {
        if (text.size() <= kInlineChars || !source.IsHeap()) return false;
        const View whole = source.view();
        if (text.size() > whole.size()) return false;
        std::size_t at;
        if (std::less_equal<const CharT*>()(whole.data(), text.data()) &&
            std::less_equal<const CharT*>()(text.data() + text.size(), whole.data() + whole.size())) {
            at = static_cast<std::size_t>(text.data() - whole.data());
        } else if (SameChars(whole.data(), text)) {
            at = 0;
        } else if (SameChars(whole.data() + whole.size() - text.size(), text)) {
            at = whole.size() - text.size();
        } else {
            return false;
        }
        const std::size_t offset = source.HeapOffset() + at;
        if (offset > kMaxOffset) return false;
        Block* block = source.HeapBlock();
        Retain(block);
        Release();
        SetHeap(block, offset, text.size());
        return true;
    }

    View view() const noexcept
    {
        if (IsHeap()) return View(HeapBlock()->Chars() + HeapOffset(), HeapSize());
        return View(chars_, Tag());
    }
    operator View() const noexcept { return view(); }  // NOLINT: reads as a view wherever one is taken
    operator Text() const { return Text(view()); }     // NOLINT: and as a string where a copy is wanted

    bool empty() const noexcept { return size() == 0; }
    std::size_t size() const noexcept { return IsHeap() ? HeapSize() : Tag(); }
    std::size_t length() const noexcept { return size(); }
    const CharT* data() const noexcept { return view().data(); }
    CharT operator[](std::size_t i) const { return view()[i]; }
    CharT front() const { return view().front(); }
    CharT back() const { return view().back(); }
    const CharT* begin() const noexcept { return data(); }
    const CharT* end() const noexcept { return data() + size(); }

    friend bool operator==(const CompactText& a, View b) noexcept { return a.view() == b; }

private:
    // A long text lives in a block: a count of the values that share it, its
    // room in characters, and the characters. The value keeps the block's
    // address (bytes 0..7), the text's size (bytes 8..11) and where the text
    // starts in the block (bytes 12..14). A text past 2^32 - 1 characters is
    // refused (std::length_error): no source line or message comes near it.
    // The count is atomic: a value may be copied on the thread that runs the
    // program while the console thread holds another copy.
    struct Block {
        std::atomic<std::uint32_t> owners;
        std::uint32_t room;
        CharT* Chars() noexcept { return reinterpret_cast<CharT*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(CharT) == 0);

    static constexpr std::size_t kSizeByte = 8;
    static constexpr std::size_t kOffsetByte = 12;
    static constexpr std::size_t kMaxOffset = 0xFFFFFF;
    static constexpr std::size_t kTagByte = 15;
    static constexpr unsigned char kHeapTag = 0xFF;

    static bool SameChars(const CharT* at, View text) noexcept
    {
        return std::memcmp(at, text.data(), text.size() * sizeof(CharT)) == 0;
    }
    static Block* NewBlock(View text)
    {
        if constexpr (sizeof(std::size_t) > sizeof(std::uint32_t)) {
            if (text.size() > UINT32_MAX) throw std::length_error("CompactText");
        }
        if (text.size() > (SIZE_MAX - sizeof(Block)) / sizeof(CharT)) throw std::length_error("CompactText");
        void* raw = ::operator new(sizeof(Block) + text.size() * sizeof(CharT));
        Block* block = new (raw) Block{{1}, static_cast<std::uint32_t>(text.size())};
        std::memcpy(block->Chars(), text.data(), text.size() * sizeof(CharT));
        return block;
    }
    static void Retain(Block* block) noexcept { block->owners.fetch_add(1, std::memory_order_relaxed); }
    static bool SoleOwner(Block* block) noexcept { return block->owners.load(std::memory_order_acquire) == 1; }

    unsigned char* Bytes() noexcept { return reinterpret_cast<unsigned char*>(chars_); }
    const unsigned char* Bytes() const noexcept { return reinterpret_cast<const unsigned char*>(chars_); }
    // The last byte of the value: the size of an inline text, or kHeapTag.
    unsigned char& Tag() noexcept { return Bytes()[kTagByte]; }
    unsigned char Tag() const noexcept { return Bytes()[kTagByte]; }
    bool IsHeap() const noexcept { return Tag() == kHeapTag; }

    Block* HeapBlock() const noexcept
    {
        Block* block;
        std::memcpy(&block, Bytes(), sizeof block);
        return block;
    }
    std::size_t HeapSize() const noexcept
    {
        std::uint32_t n;
        std::memcpy(&n, Bytes() + kSizeByte, sizeof n);
        return n;
    }
    std::size_t HeapOffset() const noexcept
    {
        const unsigned char* b = Bytes() + kOffsetByte;
        return std::size_t{b[0]} | std::size_t{b[1]} << 8 | std::size_t{b[2]} << 16;
    }
    void SetHeap(Block* block, std::size_t offset, std::size_t size) noexcept
    {
        std::memcpy(Bytes(), &block, sizeof block);
        const auto n = static_cast<std::uint32_t>(size);
        std::memcpy(Bytes() + kSizeByte, &n, sizeof n);
        Bytes()[kOffsetByte] = static_cast<unsigned char>(offset);
        Bytes()[kOffsetByte + 1] = static_cast<unsigned char>(offset >> 8);
        Bytes()[kOffsetByte + 2] = static_cast<unsigned char>(offset >> 16);
        Tag() = kHeapTag;
    }
    void SetInlineSize(std::size_t n) noexcept { Tag() = static_cast<unsigned char>(n); }
    void Release() noexcept
    {
        if (!IsHeap()) return;
        Block* block = HeapBlock();
        SetInlineSize(0);
        if (block->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            block->~Block();
            ::operator delete(static_cast<void*>(block));
        }
    }

    // An inline text in the first characters, or a long text's block as
    // above. The last byte is the tag. The value needs no more alignment
    // than its characters (the block's address is copied in and out), so
    // that records holding it beside 32-bit numbers need no padding.
    CharT chars_[16 / sizeof(CharT)]{};
};

static_assert(sizeof(CompactText<char>) == 16);
static_assert(sizeof(CompactText<char16_t>) == 16);
