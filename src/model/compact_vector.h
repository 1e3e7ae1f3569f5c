#pragma once
// CompactVector: a list of values that costs one pointer while it is empty.
// The literal and DC-operand lists of a line record, and the characters of a
// constant, are empty on almost every line or operand, so they hold their
// items in one block of their own (its size, its room and the items) that
// exists only while the list has items. Copies are deep.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class CompactVector {
    static_assert(std::is_nothrow_move_constructible_v<T>, "items move into a larger block without a way back");
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    CompactVector() noexcept = default;
    CompactVector(const CompactVector& other) { AppendCopies(other.begin(), other.end()); }
    CompactVector(CompactVector&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    CompactVector(std::initializer_list<T> items) { AppendCopies(items.begin(), items.end()); }
    CompactVector& operator=(const CompactVector& other)
    {
        if (this != &other) {
            CompactVector copy(other);
            swap(copy);
        }
        return *this;
    }
    CompactVector& operator=(CompactVector&& other) noexcept
    {
        if (this != &other) {
            clear();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    CompactVector& operator=(std::initializer_list<T> items)
    {
        CompactVector copy(items);
        swap(copy);
        return *this;
    }
    // Takes over a list built elsewhere.
    CompactVector& operator=(std::vector<T>&& items)
    {
        CompactVector taken;
        taken.reserve(items.size());
        for (T& item : items) taken.EmplaceInRoom(std::move(item));
        swap(taken);
        items.clear();
        return *this;
    }
    ~CompactVector() { clear(); }

    void swap(CompactVector& other) noexcept { std::swap(block_, other.block_); }

    std::size_t size() const noexcept { return block_ != nullptr ? block_->size : 0; }
    bool empty() const noexcept { return size() == 0; }

    T* data() noexcept { return block_ != nullptr ? Items() : nullptr; }
    const T* data() const noexcept { return block_ != nullptr ? Items() : nullptr; }
    T& operator[](std::size_t i) { return Items()[i]; }
    const T& operator[](std::size_t i) const { return Items()[i]; }
    T& at(std::size_t i)
    {
        if (i >= size()) throw std::out_of_range("CompactVector");
        return Items()[i];
    }
    const T& at(std::size_t i) const
    {
        if (i >= size()) throw std::out_of_range("CompactVector");
        return Items()[i];
    }
    T& front() { return Items()[0]; }
    const T& front() const { return Items()[0]; }
    T& back() { return Items()[size() - 1]; }
    const T& back() const { return Items()[size() - 1]; }

    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }

    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (size() < Room()) return EmplaceInRoom(std::forward<Args>(args)...);
        // The new item is made before the old ones move, as the arguments
        // may be one of them.
        const std::size_t n = size();
        Head* grown = NewBlock(Grown(n + 1));
        T* items = ItemsOf(grown);
        try {
            ::new (static_cast<void*>(items + n)) T(std::forward<Args>(args)...);
        } catch (...) {
            ::operator delete(static_cast<void*>(grown));
            throw;
        }
        MoveInto(grown);
        grown->size = static_cast<std::uint32_t>(n + 1);
        return items[n];
    }
    // Room for n items in all, so that adding up to n makes no new block.
    void reserve(std::size_t n)
    {
        if (n <= Room()) return;
        Head* grown = NewBlock(n);
        const std::size_t kept = size();
        MoveInto(grown);
        grown->size = static_cast<std::uint32_t>(kept);
    }
    // n items: the first ones kept, the others made as T() (none: no block).
    void resize(std::size_t n)
    {
        if (n == 0) {
            clear();
            return;
        }
        while (size() > n) PopBack();
        reserve(n);
        while (size() < n) EmplaceInRoom();
    }
    // n copies of value (none: no block).
    void assign(std::size_t n, const T& value)
    {
        CompactVector fresh;
        if (n > 0) {
            fresh.reserve(n);
            for (std::size_t k = 0; k < n; ++k) fresh.EmplaceInRoom(value);
        }
        swap(fresh);
    }
    // No items and no block.
    void clear() noexcept
    {
        if (block_ == nullptr) return;
        while (block_->size > 0) PopBack();
        ::operator delete(static_cast<void*>(block_));
        block_ = nullptr;
    }

private:
    // The block: the number of items, the room, then the items.
    struct Head {
        std::uint32_t size;
        std::uint32_t room;
    };
    static constexpr std::size_t kItemsAt = (sizeof(Head) + alignof(T) - 1) / alignof(T) * alignof(T);

    static T* ItemsOf(Head* block) noexcept
    {
        return std::launder(reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(block) + kItemsAt));
    }
    T* Items() const noexcept { return ItemsOf(block_); }
    std::size_t Room() const noexcept { return block_ != nullptr ? block_->room : 0; }
    // The room for `need` items when a list outgrows its block: twice the
    // old room, as a std::vector grows.
    std::size_t Grown(std::size_t need) const noexcept { return std::max(need, 2 * Room()); }

    static Head* NewBlock(std::size_t room)
    {
        if (room > UINT32_MAX || room > (SIZE_MAX - kItemsAt) / sizeof(T)) throw std::length_error("CompactVector");
        void* raw = ::operator new(kItemsAt + room * sizeof(T));
        return ::new (raw) Head{0, static_cast<std::uint32_t>(room)};
    }
    // Moves the items into `grown` (whose size the caller sets) and frees the
    // old block.
    void MoveInto(Head* grown) noexcept
    {
        if (block_ != nullptr) {
            T* from = Items();
            T* to = ItemsOf(grown);
            for (std::size_t k = 0; k < block_->size; ++k) {
                ::new (static_cast<void*>(to + k)) T(std::move(from[k]));
                from[k].~T();
            }
            ::operator delete(static_cast<void*>(block_));
        }
        block_ = grown;
    }
    template <class... Args>
    T& EmplaceInRoom(Args&&... args)
    {
        T* slot = Items() + block_->size;
        ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
        ++block_->size;
        return *slot;
    }
    void PopBack() noexcept
    {
        --block_->size;
        Items()[block_->size].~T();
    }
    template <class It>
    void AppendCopies(It first, It last)
    {
        const auto n = static_cast<std::size_t>(last - first);
        if (n == 0) return;
        reserve(n);
        for (; first != last; ++first) EmplaceInRoom(*first);
    }

    Head* block_ = nullptr;  // absent while the list is empty
};
