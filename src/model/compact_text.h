#pragma once
// CompactText: a text value of 16 bytes, for the many text members of a line
// record. A source holds tens of thousands of lines and a line has a dozen
// texts, most of them empty or a word long, so the size of the empty text
// decides much of what a file costs.
//
// A text of up to kInlineChars characters (15 narrow, 7 wide: what a
// std::basic_string keeps without allocating) lives inside the value; a
// longer one in a block of its own. Copies are deep: two values never share
// a block. The text reads as a std::basic_string_view and converts to a
// std::basic_string where a caller needs one.

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    CompactText(const CompactText& other)
    {
        SetInlineSize(0);
        assign(other.view());
    }
    CompactText(CompactText&& other) noexcept
    {
        std::memcpy(chars_, other.chars_, sizeof chars_);
        other.SetInlineSize(0);
    }
    CompactText& operator=(const CompactText& other)
    {
        if (this != &other) assign(other.view());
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
        if (IsHeap() && HeapRoom() >= text.size()) {
            std::memmove(HeapChars(), text.data(), text.size() * sizeof(CharT));
            SetHeap(HeapChars(), text.size(), HeapRoom());
            return *this;
        }
        CharT* block = NewBlock(text);
        Release();
        SetHeap(block, text.size(), text.size());
        return *this;
    }
    void clear() { assign(View()); }

    View view() const noexcept
    {
        if (IsHeap()) return View(HeapChars(), HeapSize());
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
    // A long text lives in a block of exactly its characters; the value keeps
    // the block's address (bytes 0..7), the text's size (bytes 8..11) and the
    // block's room (bytes 12..14, kRoomUnknown when it does not fit: the room
    // is then taken to be the size). A text past 2^32 - 1 characters is
    // refused (std::length_error): no source line or message comes near it.
    static constexpr std::size_t kSizeByte = 8;
    static constexpr std::size_t kRoomByte = 12;
    static constexpr std::uint32_t kRoomUnknown = 0xFFFFFF;
    static constexpr std::size_t kTagByte = 15;
    static constexpr unsigned char kHeapTag = 0xFF;

    static CharT* NewBlock(View text)
    {
        if constexpr (sizeof(std::size_t) > sizeof(std::uint32_t)) {
            if (text.size() > UINT32_MAX) throw std::length_error("CompactText");
        }
        if (text.size() > SIZE_MAX / sizeof(CharT)) throw std::length_error("CompactText");
        auto* block = static_cast<CharT*>(::operator new(text.size() * sizeof(CharT)));
        std::memcpy(block, text.data(), text.size() * sizeof(CharT));
        return block;
    }

    unsigned char* Bytes() noexcept { return reinterpret_cast<unsigned char*>(chars_); }
    const unsigned char* Bytes() const noexcept { return reinterpret_cast<const unsigned char*>(chars_); }
    // The last byte of the value: the size of an inline text, or kHeapTag.
    unsigned char& Tag() noexcept { return Bytes()[kTagByte]; }
    unsigned char Tag() const noexcept { return Bytes()[kTagByte]; }
    bool IsHeap() const noexcept { return Tag() == kHeapTag; }

    CharT* HeapChars() const noexcept
    {
        CharT* block;
        std::memcpy(&block, Bytes(), sizeof block);
        return block;
    }
    std::size_t HeapSize() const noexcept
    {
        std::uint32_t n;
        std::memcpy(&n, Bytes() + kSizeByte, sizeof n);
        return n;
    }
    std::size_t HeapRoom() const noexcept
    {
        const unsigned char* b = Bytes() + kRoomByte;
        const std::uint32_t room = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16;
        return room == kRoomUnknown ? HeapSize() : room;
    }
    void SetHeap(CharT* block, std::size_t size, std::size_t room) noexcept
    {
        std::memcpy(Bytes(), &block, sizeof block);
        const auto n = static_cast<std::uint32_t>(size);
        std::memcpy(Bytes() + kSizeByte, &n, sizeof n);
        const std::uint32_t r = room < kRoomUnknown ? static_cast<std::uint32_t>(room) : kRoomUnknown;
        Bytes()[kRoomByte] = static_cast<unsigned char>(r);
        Bytes()[kRoomByte + 1] = static_cast<unsigned char>(r >> 8);
        Bytes()[kRoomByte + 2] = static_cast<unsigned char>(r >> 16);
        Tag() = kHeapTag;
    }
    void SetInlineSize(std::size_t n) noexcept { Tag() = static_cast<unsigned char>(n); }
    void Release() noexcept
    {
        if (!IsHeap()) return;
        ::operator delete(HeapChars());
        SetInlineSize(0);
    }

    // An inline text in the first characters, or a long text's block as
    // above. The last byte is the tag.
    alignas(8) CharT chars_[16 / sizeof(CharT)]{};
};

static_assert(sizeof(CompactText<char>) == 16);
static_assert(sizeof(CompactText<char16_t>) == 16);
