#include "model/src_data.h"

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

#include "platform/console_sink.h"

namespace {

// Gives the buffer room for n characters; false when that cannot be had.
// A large room is asked of the allocator once, so that a size that cannot be
// had fails here as it always did, and then given back: the text takes only
// what it holds.
constexpr std::uint64_t kTrialFromChars = 4096;

template <class Char>
bool Allocate(OptionalBuffer<Char>& slot, std::uint64_t n)
{
    using Buffer = OprndBuffer<Char>;
    try {
        if (n >= OptionalBuffer<Char>::kAbsent || n > typename Buffer::Text().max_size()) return false;
        // A room of a few pages is had whenever anything is: asking for it
        // on trial only cost every slot of every line an allocation.
        if (n > kTrialFromChars) {
            std::allocator<Char> room;
            room.deallocate(room.allocate(static_cast<std::size_t>(n)), static_cast<std::size_t>(n));
        }
        slot = Buffer{{}, static_cast<std::uint32_t>(n)};
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// The index of member k (1..4) in a family of four slots; any other k throws
// before the family is touched.
std::size_t SlotIndex(int k, const char* family)
{
    if (k < 1 || k > 4) throw std::out_of_range(family);
    return static_cast<std::size_t>(k - 1);
}

// Member k of one family (an array of four slots) of a lazily allocated
// part: read (an unwritten part reads as it starts) or written.
template <class Slots, class T>
const T& ReadSlot(const LazyPart<Slots>& part, std::array<T, 4> Slots::*family, int k, const char* name)
{
    const std::size_t slot = SlotIndex(k, name);
    return (part.Read().*family)[slot];
}
template <class Slots, class T>
T& WriteSlot(LazyPart<Slots>& part, std::array<T, 4> Slots::*family, int k, const char* name)
{
    const std::size_t slot = SlotIndex(k, name);
    return (part.Write().*family)[slot];
}
// Member k := text; the empty text leaves an unwritten part unwritten.
template <class Slots, class T, class View>
void SetSlot(LazyPart<Slots>& part, std::array<T, 4> Slots::*family, int k, View text, const char* name)
{
    const std::size_t slot = SlotIndex(k, name);
    if (text.empty() && !part.Written()) return;
    (part.Write().*family)[slot].assign(text);
}

}  // namespace

template <class Traits>
SrcDataT<Traits>::SrcDataT() = default;

template <class Traits>
SrcDataT<Traits>::SrcDataT(Text raw_text) : RawText(View(raw_text))
{
}

template <class Traits>
SrcDataT<Traits>::SrcDataT(View raw_text, const FieldText& file_text)
{
    if (!RawText.ShareFrom(raw_text, file_text)) RawText.assign(raw_text);
}

template <class Traits>
typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndComAry()
{
    return inline_slots_.Write().field;
}

template <class Traits>
const typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndComAry() const
{
    return inline_slots_.Read().field;
}

template <class Traits>
typename SrcDataT<Traits>::BufferSlots& SrcDataT<Traits>::WriteBuffers()
{
    const bool made = buffer_slots_.Written();
    BufferSlots& part = buffer_slots_.Write();
    if (!made && empty_field_buffer_) part.field = Buffer{{}, static_cast<std::uint32_t>(kExtraChars)};
    empty_field_buffer_ = false;
    return part;
}

template <class Traits>
OptionalBuffer<typename SrcDataT<Traits>::Char>& SrcDataT<Traits>::OprndComChH()
{
    return WriteBuffers().field;
}

template <class Traits>
const OptionalBuffer<typename SrcDataT<Traits>::Char>& SrcDataT<Traits>::OprndComChH() const
{
    static const OptionalBuffer<Char> empty_field{Buffer{{}, static_cast<std::uint32_t>(kExtraChars)}};
    if (!buffer_slots_.Written() && empty_field_buffer_) return empty_field;
    return buffer_slots_.Read().field;
}

template <class Traits>
typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndAry(int k)
{
    return WriteSlot(inline_slots_, &InlineSlots::ary, k, "OprndAry slot");
}

template <class Traits>
const typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndAry(int k) const
{
    return ReadSlot(inline_slots_, &InlineSlots::ary, k, "OprndAry slot");
}

template <class Traits>
OptionalBuffer<typename SrcDataT<Traits>::Char>& SrcDataT<Traits>::OprndChH(int k)
{
    const std::size_t slot = SlotIndex(k, "OprndChH slot");
    return WriteBuffers().chH[slot];
}

template <class Traits>
const OptionalBuffer<typename SrcDataT<Traits>::Char>& SrcDataT<Traits>::OprndChH(int k) const
{
    return ReadSlot(buffer_slots_, &BufferSlots::chH, k, "OprndChH slot");
}

template <class Traits>
typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndStrP(int k)
{
    const std::size_t slot = SlotIndex(k, "OprndStrP slot");
    return WriteBuffers().strP[slot];
}

template <class Traits>
const typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndStrP(int k) const
{
    return ReadSlot(buffer_slots_, &BufferSlots::strP, k, "OprndStrP slot");
}

template <class Traits>
typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndStrN(int k)
{
    return WriteSlot(inline_slots_, &InlineSlots::strN, k, "OprndStrN slot");
}

template <class Traits>
const typename SrcDataT<Traits>::FieldText& SrcDataT<Traits>::OprndStrN(int k) const
{
    return ReadSlot(inline_slots_, &InlineSlots::strN, k, "OprndStrN slot");
}

template <class Traits>
void SrcDataT<Traits>::SetOprndComAry(View text)
{
    if (text.empty() && !inline_slots_.Written()) return;
    SetText(inline_slots_.Write().field, text);
}

template <class Traits>
void SrcDataT<Traits>::SetOprndAry(int k, View text)
{
    SetSlot(inline_slots_, &InlineSlots::ary, k, text, "OprndAry slot");
}

template <class Traits>
void SrcDataT<Traits>::SetOprndStrN(int k, View text)
{
    SetSlot(inline_slots_, &InlineSlots::strN, k, text, "OprndStrN slot");
}

template <class Traits>
void SrcDataT<Traits>::SetOprndStrP(int k, View text)
{
    const std::size_t slot = SlotIndex(k, "OprndStrP slot");
    if (text.empty() && !buffer_slots_.Written()) return;
    WriteBuffers().strP[slot].assign(text);
}

template <class Traits>
void SrcDataT<Traits>::SetOprndChH(int k, View text)
{
    const std::size_t slot = SlotIndex(k, "OprndChH slot");
    if (!buffer_slots_.Read().chH[slot]) return;
    if (UpToNul(text).empty() && !buffer_slots_.Written()) return;
    WriteBuffers().chH[slot]->Set(text);
}

template <class Traits>
int SrcDataT<Traits>::NewOprndComChHP(std::string_view tag)
{
    if (OprndComLen == 0 && !buffer_slots_.Written()) {
        // The room of an empty field, which no allocation lacks: marked only.
        empty_field_buffer_ = true;
        return 0;
    }
    OptionalBuffer<Char>& field = OprndComChH();
    field.reset();
    const std::uint64_t n = OprndComLen + kExtraChars;
    if (OprndComLen <= UINT64_MAX - kExtraChars && Allocate(field, n)) return 0;
    field.reset();
    if constexpr (Traits::kWide) {
        platform::OutW() << u"Error of new wchar_t[] for the operand field" << platform::endl;
        platform::OutW() << u"atStrW" << tag << platform::endl;
    } else {
        platform::OutA() << "Error of new char[] for the operand field" << platform::endl;
        platform::OutA() << tag << platform::endl;
    }
    return -1;
}

template <class Traits>
std::int64_t SrcDataT<Traits>::NewOprndChHP(int k, std::int64_t n, std::string_view tag)
{
    OptionalBuffer<Char>& slot = OprndChH(k);
    slot.reset();
    if (n == 0) return 0;
    if (n > 0 && Allocate(slot, static_cast<std::uint64_t>(n))) return n;
    slot.reset();
    platform::OutA() << (Traits::kWide ? "Error of new wchar_t[]" : "Error of new char[]") << platform::endl;
    platform::OutA() << tag << platform::endl;
    return -1;
}

template struct SrcDataT<NarrowLineTraits>;
template struct SrcDataT<WideLineTraits>;
