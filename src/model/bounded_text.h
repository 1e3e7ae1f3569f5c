#pragma once
// BoundedText: a text that never holds more than a fixed-size character array
// of `Capacity` characters would hold (Capacity - 1 characters and the NUL).
// The tables of the char-table ("NH") pipeline are built from these cells, so
// no write can run past a cell, whatever a check tries to store.
//
// Reading past the end gives the NUL character, as reading the terminated
// array would; code that walks a cell character by character can stop there.

#include <cstddef>
#include <string>
#include <string_view>

// The text up to its first NUL: what a NUL-terminated buffer holding it
// would show.
template <class CharT>
constexpr std::basic_string_view<CharT> UpToNul(std::basic_string_view<CharT> text)
{
    return text.substr(0, text.find(CharT(0)));
}

template <std::size_t Capacity, class CharT = char>
class BoundedText {
    static_assert(Capacity >= 1, "a cell holds at least its terminator");

public:
    using Text = std::basic_string<CharT>;
    using View = std::basic_string_view<CharT>;

    // Characters the cell can hold (its terminator not counted).
    static constexpr std::size_t kMaxLen = Capacity - 1;

    BoundedText() = default;
    BoundedText(View text) { Set(text); }  // NOLINT: cells are assigned from texts
    BoundedText(const CharT* text) { Set(View(text)); }
    BoundedText(const Text& text) { Set(View(text)); }

    BoundedText& operator=(View text)
    {
        Set(text);
        return *this;
    }
    BoundedText& operator=(const CharT* text)
    {
        Set(View(text));
        return *this;
    }
    BoundedText& operator=(const Text& text)
    {
        Set(View(text));
        return *this;
    }

    // Stores the text up to its first NUL, cut to kMaxLen characters.
    // Returns the number of characters stored.
    std::size_t Set(View text)
    {
        text_.assign(UpToNul(text).substr(0, kMaxLen));
        return text_.size();
    }

    void clear() { text_.clear(); }
    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }

    // The character at i, or NUL at and past the end of the text.
    CharT operator[](std::size_t i) const { return i < text_.size() ? text_[i] : CharT(0); }
    CharT front() const { return (*this)[0]; }

    const Text& Str() const { return text_; }
    View view() const { return View(text_); }
    operator const Text&() const { return text_; }  // NOLINT: reads as a text
    operator View() const { return View(text_); }   // NOLINT

    friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const BoundedText& a, View b) { return View(a.text_) == b; }
    friend bool operator==(const BoundedText& a, const CharT* b) { return View(a.text_) == View(b); }
    friend bool operator==(const BoundedText& a, const Text& b) { return a.text_ == b; }

private:
    Text text_;
};
