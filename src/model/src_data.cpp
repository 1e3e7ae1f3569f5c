#include "model/src_data.h"

#include <new>
#include <stdexcept>

#include "platform/console_sink.h"

namespace {

// Gives the buffer room for n characters; false when that cannot be had.
template <class Buffer>
bool Allocate(std::optional<Buffer>& slot, std::uint64_t n)
{
    try {
        if (n > static_cast<std::uint64_t>(SIZE_MAX)) return false;
        Buffer fresh;
        fresh.text.reserve(static_cast<std::size_t>(n));
        fresh.capacity = static_cast<std::size_t>(n);
        slot = std::move(fresh);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// Member k (1..4) of a family of four slots; any other k throws.
template <class T>
T& PickSlot(int k, T& slot1, T& slot2, T& slot3, T& slot4, const char* family)
{
    switch (k) {
    case 1: return slot1;
    case 2: return slot2;
    case 3: return slot3;
    case 4: return slot4;
    default: throw std::out_of_range(family);
    }
}

}  // namespace

template <class Traits>
SrcDataT<Traits>::SrcDataT()
{
    for (int k = 1; k <= 4; ++k) {
        OprndChH(k) = Buffer{Text(), kInitialSlotChars};
    }
}

template <class Traits>
SrcDataT<Traits>::SrcDataT(Text raw_text) : SrcDataT()
{
    RawText = std::move(raw_text);
}

template <class Traits>
typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndAry(int k)
{
    return PickSlot(k, OprndAry1, OprndAry2, OprndAry3, OprndAry4, "OprndAry slot");
}

template <class Traits>
const typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndAry(int k) const
{
    return const_cast<SrcDataT*>(this)->OprndAry(k);
}

template <class Traits>
std::optional<typename SrcDataT<Traits>::Buffer>& SrcDataT<Traits>::OprndChH(int k)
{
    return PickSlot(k, Oprnd1ChH, Oprnd2ChH, Oprnd3ChH, Oprnd4ChH, "OprndChH slot");
}

template <class Traits>
const std::optional<typename SrcDataT<Traits>::Buffer>& SrcDataT<Traits>::OprndChH(int k) const
{
    return const_cast<SrcDataT*>(this)->OprndChH(k);
}

template <class Traits>
typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndStrP(int k)
{
    return PickSlot(k, OprndStrP1, OprndStrP2, OprndStrP3, OprndStrP4, "OprndStrP slot");
}

template <class Traits>
const typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndStrP(int k) const
{
    return const_cast<SrcDataT*>(this)->OprndStrP(k);
}

template <class Traits>
typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndStrN(int k)
{
    return PickSlot(k, OprndStrN1, OprndStrN2, OprndStrN3, OprndStrN4, "OprndStrN slot");
}

template <class Traits>
const typename SrcDataT<Traits>::Text& SrcDataT<Traits>::OprndStrN(int k) const
{
    return const_cast<SrcDataT*>(this)->OprndStrN(k);
}

template <class Traits>
int SrcDataT<Traits>::NewOprndComChHP(std::string_view tag)
{
    OprndComChH.reset();
    const std::uint64_t n = OprndComLen + kExtraChars;
    if (OprndComLen <= UINT64_MAX - kExtraChars && Allocate(OprndComChH, n)) return 0;
    OprndComChH.reset();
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
    std::optional<Buffer>& slot = OprndChH(k);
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
