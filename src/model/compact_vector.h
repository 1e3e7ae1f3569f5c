#pragma once
// CompactVector: a list of values that costs one pointer while it is empty.
// The literal and DC-operand lists of a line record are empty on almost
// every line, so they hold their items in a std::vector of their own that
// exists only while the list has items. Copies are deep.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class CompactVector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    CompactVector() = default;
    CompactVector(const CompactVector& other)
        : items_(other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.items_))
    {
    }
    CompactVector& operator=(const CompactVector& other)
    {
        if (this != &other) items_ = other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.items_);
        return *this;
    }
    CompactVector(CompactVector&&) noexcept = default;
    CompactVector& operator=(CompactVector&&) noexcept = default;
    ~CompactVector() = default;
    // Takes over a list built elsewhere.
    CompactVector& operator=(std::vector<T>&& items)
    {
        items_ = items.empty() ? nullptr : std::make_unique<std::vector<T>>(std::move(items));
        return *this;
    }

    std::size_t size() const noexcept { return items_ ? items_->size() : 0; }
    bool empty() const noexcept { return size() == 0; }

    T& operator[](std::size_t i) { return (*items_)[i]; }
    const T& operator[](std::size_t i) const { return (*items_)[i]; }
    T& at(std::size_t i)
    {
        if (i >= size()) throw std::out_of_range("CompactVector");
        return (*items_)[i];
    }
    const T& at(std::size_t i) const
    {
        if (i >= size()) throw std::out_of_range("CompactVector");
        return (*items_)[i];
    }
    T& front() { return items_->front(); }
    const T& front() const { return items_->front(); }
    T& back() { return items_->back(); }
    const T& back() const { return items_->back(); }

    T* begin() noexcept { return items_ ? items_->data() : nullptr; }
    T* end() noexcept { return items_ ? items_->data() + items_->size() : nullptr; }
    const T* begin() const noexcept { return items_ ? items_->data() : nullptr; }
    const T* end() const noexcept { return items_ ? items_->data() + items_->size() : nullptr; }

    void push_back(const T& item) { Items().push_back(item); }
    void push_back(T&& item) { Items().push_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        return Items().emplace_back(std::forward<Args>(args)...);
    }
    void resize(std::size_t n)
    {
        if (n == 0) {
            clear();
        } else {
            Items().resize(n);
        }
    }
    void clear() noexcept { items_.reset(); }

private:
    std::vector<T>& Items()
    {
        if (!items_) items_ = std::make_unique<std::vector<T>>();
        return *items_;
    }
    std::unique_ptr<std::vector<T>> items_;  // absent while the list is empty
};
