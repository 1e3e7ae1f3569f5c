#pragma once
// The line records: one SrcDataA (narrow pipelines "AP", "NA") or SrcDataW
// (wide pipelines "NaW", "NWW", "WP") per source line. The readers create
// them with the raw text; the passes of line analysis, structure, checks,
// constants and directives fill the rest step by step.
//
// Both records have the same members; only the text type and the types of
// the literal and DC-operand records differ, so one template holds them.
//
// Texts are values. A copy of a record is a full, independent copy: a change
// of one never shows in the other. Texts that are pieces of one another (the
// raw lines of a file, the working text, its copy, the operand field) share
// one block of characters, which never changes while it is shared.
//
// The inline pipelines ("NA", "NaW", "NWW") keep the operand field and slots
// in OprndComAry() and OprndAry(1..4), texts that the copy step
// limits to kOprndComAryLimit characters. The pointer pipelines ("AP", "WP")
// keep them in separately allocated buffers (OprndComChH(), OprndChH(1..4)),
// modelled as optional buffers: an absent buffer (nullopt) is not the same
// as a buffer that holds the empty text.
//
// A line uses the slots of one family only, and a line without operands none
// at all, so each family (the operand field's copy and four slots) lives in
// its own part that the record allocates the first time a member of it is
// written. Until then the part reads as it starts: empty texts, no field
// buffer, and four empty slot buffers of kInitialSlotChars characters. A
// line record thus costs what its pipeline and its text need, not the room
// of every storage of every pipeline.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "model/bounded_text.h"
#include "model/compact_text.h"
#include "model/compact_vector.h"
#include "model/const_records.h"
#include "model/word_data.h"

// A separately allocated buffer of `capacity` characters, its NUL included.
// The text never holds more than capacity - 1 characters.
template <class CharT>
struct OprndBuffer {
    using Text = std::basic_string<CharT>;
    using View = std::basic_string_view<CharT>;

    // The contents up to the terminating NUL. The text takes the room it
    // holds, not `capacity`: a buffer sized for a long field that holds a
    // short operand costs the short operand.
    CompactText<CharT> text;
    // Characters the buffer holds, the NUL included. Kept in 32 bits: the
    // allocation refuses a buffer of 2^32 - 1 characters or more, as no line
    // comes near that.
    std::uint32_t capacity = 0;

    // Stores the text up to its first NUL, cut to what the buffer holds.
    // Returns the number of characters stored.
    std::size_t Set(View s)
    {
        text.assign(Fit(s));
        return text.size();
    }
    // What Set stores of s.
    View Fit(View s) const
    {
        const std::size_t room = capacity > 0 ? std::size_t{capacity} - 1 : 0;
        return UpToNul(s).substr(0, room);
    }
    // The character at i, NUL at and past the end of the text.
    CharT operator[](std::size_t i) const { return i < text.size() ? text[i] : CharT(0); }
    // True when the buffer starts with its terminating NUL.
    bool StartsWithNul() const { return text.empty(); }
};

// An operand buffer that may be absent: std::optional's interface in the
// room of the buffer alone. An absent buffer is marked by a capacity that no
// allocation gives (kAbsent characters), so a line's five buffers cost 20
// bytes each, not 32.
template <class CharT>
class OptionalBuffer {
public:
    using Buffer = OprndBuffer<CharT>;
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    OptionalBuffer() noexcept { buffer_.capacity = kAbsent; }
    OptionalBuffer(std::nullopt_t) noexcept : OptionalBuffer() {}  // NOLINT: as std::optional
    OptionalBuffer(Buffer buffer) noexcept : buffer_(std::move(buffer)) {}  // NOLINT: as std::optional
    OptionalBuffer& operator=(Buffer buffer) noexcept
    {
        buffer_ = std::move(buffer);
        return *this;
    }
    OptionalBuffer& operator=(std::nullopt_t) noexcept
    {
        reset();
        return *this;
    }

    bool has_value() const noexcept { return buffer_.capacity != kAbsent; }
    explicit operator bool() const noexcept { return has_value(); }
    Buffer& operator*() noexcept { return buffer_; }
    const Buffer& operator*() const noexcept { return buffer_; }
    Buffer* operator->() noexcept { return &buffer_; }
    const Buffer* operator->() const noexcept { return &buffer_; }
    void reset() noexcept
    {
        buffer_.text.clear();
        buffer_.capacity = kAbsent;
    }

private:
    Buffer buffer_;
};

struct NarrowLineTraits {
    using Char = char;
    using LiteConst = TLiteConst;
    using DcOprnd = TLiteConst;
    static constexpr bool kWide = false;
};

struct WideLineTraits {
    using Char = char16_t;
    using LiteConst = TLiteConstW;
    using DcOprnd = TConstOprndW;
    static constexpr bool kWide = true;
};

// A part of a record that is allocated the first time it is written. Until
// then it reads as a default-made T. Copies are deep: a copied record never
// shares a part with the record it came from.
template <class T>
class LazyPart {
public:
    LazyPart() = default;
    LazyPart(const LazyPart& other) : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
    LazyPart& operator=(const LazyPart& other)
    {
        if (this != &other) part_ = other.part_ ? std::make_unique<T>(*other.part_) : nullptr;
        return *this;
    }
    LazyPart(LazyPart&&) noexcept = default;
    LazyPart& operator=(LazyPart&&) noexcept = default;
    ~LazyPart() = default;

    bool Written() const { return part_ != nullptr; }
    const T& Read() const { return part_ ? *part_ : Unwritten(); }
    T& Write()
    {
        if (!part_) part_ = std::make_unique<T>();
        return *part_;
    }

private:
    static const T& Unwritten()
    {
        static const T unwritten;
        return unwritten;
    }
    std::unique_ptr<T> part_;
};

template <class Traits>
struct SrcDataT {
    using Char = typename Traits::Char;
    using Text = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;
    using Buffer = OprndBuffer<Char>;
    // The record's own texts: 16 bytes each, a short text inside.
    using FieldText = CompactText<Char>;

    // Characters of the inline arrays, and the most the copy step stores in
    // OprndComAry.
    static constexpr std::size_t kOprndComAryChars = 250;
    static constexpr std::size_t kOprndComAryLimit = 225;
    static constexpr std::size_t kOprndAryChars = 250;
    // Every record starts with four slot buffers of this size; the operand
    // field buffer gets this much room beyond the field's length.
    static constexpr std::size_t kInitialSlotChars = 25;
    static constexpr std::size_t kExtraChars = 25;

    SrcDataT();
    explicit SrcDataT(Text raw_text);
    // A line whose raw text is a piece of `file_text`, the text of all the
    // lines of its file: the line shares that text's block.
    SrcDataT(View raw_text, const FieldText& file_text);

    FieldText RawText;   // the line as read, without its line end
    FieldText WorkText;  // working copy, normalised in place
    FieldText CopyText;  // copy of WorkText taken when the file is split into programs
    std::int32_t IndexInPrg = 0;   // address of the first word relative to its program
    std::int32_t LineAdr = 0;      // absolute address of the first word
    std::int32_t PrgNrOfLine = 0;  // program index (0-based)
    // Beside the three numbers, where it fills their last 8 bytes.
    bool LabelUsedFlag = false;  // some operand refers to this line's label
private:
    // OprndComChH is the empty buffer of a field without characters, while
    // the buffer family is not written: most lines without operands (NOP,
    // RET) get that buffer and nothing else of the family, so it is only
    // marked here, in the byte after the flag, and made when written.
    bool empty_field_buffer_ = false;

public:
    FieldText LabelText;
    FieldText OpText;
    FieldText AfterLabelText;    // the text after the label, left-trimmed
    FieldText OprndField;        // the operand field (and the comment until cut off)
    std::uint64_t OprndComLen = 0;  // length of the operand field; sizes OprndComChH
    FieldText ComText;  // the comment
    std::int32_t OprndKazu = 0;
    std::int32_t word_kazu = 0;  // memory words of the line (0 without code)
    std::int32_t Word1 = 0;
    std::int32_t Word2 = 0;
    std::vector<WordData> vecWord;
    // Literals and DC operands: most lines have none (model/compact_vector.h).
    CompactVector<typename Traits::LiteConst> vecLiteConst;
    CompactVector<typename Traits::DcOprnd> vecOprndAtDC;

    // The operand field's copy of each family: OprndComAry inline, the
    // buffer OprndComChH (absent until allocated). They live with their
    // family's slots, as only the pipelines of that family use them.
    FieldText& OprndComAry();
    const FieldText& OprndComAry() const;
    OptionalBuffer<Char>& OprndComChH();
    const OptionalBuffer<Char>& OprndComChH() const;

    // Slot k (1..4) of each family; any other k throws std::out_of_range.
    // OprndAry: the inline operand slots; OprndStrN: their slot texts.
    // OprndChH: the heap operand slots; OprndStrP: their slot texts. The
    // const forms read a family that was never written as it starts; the
    // others give it its room first.
    FieldText& OprndAry(int k);
    const FieldText& OprndAry(int k) const;
    OptionalBuffer<Char>& OprndChH(int k);
    const OptionalBuffer<Char>& OprndChH(int k) const;
    FieldText& OprndStrP(int k);
    const FieldText& OprndStrP(int k) const;
    FieldText& OprndStrN(int k);
    const FieldText& OprndStrN(int k) const;

    // Slot k of a family, or OprndComAry, := text (OprndChH: into the
    // buffer, when there is one, cut to its size). The empty text written into a family that was
    // never written leaves it unallocated, as it reads empty all the same:
    // lines without operands keep costing nothing.
    void SetOprndComAry(View text);
    void SetOprndAry(int k, View text);
    void SetOprndStrN(int k, View text);
    void SetOprndStrP(int k, View text);
    void SetOprndChH(int k, View text);

    // Text member `member` of this record := text. Where the text is a piece
    // of the line's working, raw or after-label text or of its operand field
    // (most of a line's texts are), it shares that text's block instead of
    // taking one of its own.
    void SetText(FieldText& member, View text)
    {
        for (const FieldText* whole : {&WorkText, &RawText, &AfterLabelText, &OprndField}) {
            if (member.ShareFrom(text, *whole)) return;
        }
        member.assign(text);
    }

    // (Re)allocates OprndComChH with OprndComLen + kExtraChars characters,
    // holding the empty text. Returns 0, or -1 when the allocation failed
    // (reported on the console; the buffer is then absent).
    int NewOprndComChHP(std::string_view tag);
    // (Re)allocates slot k (1..4) with n characters holding the empty text.
    // n == 0 leaves the slot absent and returns 0; otherwise returns n, or -1
    // when the allocation failed (reported; the slot is then absent).
    std::int64_t NewOprndChHP(int k, std::int64_t n, std::string_view tag);

private:
    struct InlineSlots {
        FieldText field;                // OprndComAry
        std::array<FieldText, 4> ary;   // OprndAry(1..4)
        std::array<FieldText, 4> strN;  // OprndStrN(1..4)
    };
    static constexpr auto kSlotRoom = static_cast<std::uint32_t>(kInitialSlotChars);
    struct BufferSlots {
        OptionalBuffer<Char> field;     // OprndComChH
        std::array<OptionalBuffer<Char>, 4> chH{Buffer{{}, kSlotRoom}, Buffer{{}, kSlotRoom}, Buffer{{}, kSlotRoom},
                                                Buffer{{}, kSlotRoom}};
        std::array<FieldText, 4> strP;  // OprndStrP(1..4)
    };
    LazyPart<InlineSlots> inline_slots_;
    LazyPart<BufferSlots> buffer_slots_;
    // The buffer family to write into, with an empty field buffer that was
    // only marked made.
    BufferSlots& WriteBuffers();
};

// The narrow line record (modes "AP", "NA").
struct SrcDataA : SrcDataT<NarrowLineTraits> {
    using SrcDataT::SrcDataT;

    int NewOprndComChHP_ASD(std::string_view tag) { return NewOprndComChHP(tag); }
    std::int64_t NewOprnd1ChHP_ASD(std::int64_t n, std::string_view tag) { return NewOprndChHP(1, n, tag); }
    std::int64_t NewOprnd2ChHP_ASD(std::int64_t n, std::string_view tag) { return NewOprndChHP(2, n, tag); }
    std::int64_t NewOprnd3ChHP_ASD(std::int64_t n, std::string_view tag) { return NewOprndChHP(3, n, tag); }
    std::int64_t NewOprnd4ChHP_ASD(std::int64_t n, std::string_view tag) { return NewOprndChHP(4, n, tag); }
};

// The wide line record (modes "NaW", "NWW", "WP").
struct SrcDataW : SrcDataT<WideLineTraits> {
    using SrcDataT::SrcDataT;

    int NewOprndComChHP_WSD(std::string_view tag) { return NewOprndComChHP(tag); }
    std::int64_t NewOprnd1ChHP_WSD(std::int64_t n, std::string_view tag) { return NewOprndChHP(1, n, tag); }
    std::int64_t NewOprnd2ChHP_WSD(std::int64_t n, std::string_view tag) { return NewOprndChHP(2, n, tag); }
    std::int64_t NewOprnd3ChHP_WSD(std::int64_t n, std::string_view tag) { return NewOprndChHP(3, n, tag); }
    std::int64_t NewOprnd4ChHP_WSD(std::int64_t n, std::string_view tag) { return NewOprndChHP(4, n, tag); }
};

extern template struct SrcDataT<NarrowLineTraits>;
extern template struct SrcDataT<WideLineTraits>;
