#pragma once
// The one console sink. Everything the program prints goes through here, so
// narrow (CP932 or UTF-8) and wide (UTF-16) text reach the terminal in the
// order it was written, converted to the terminal's encoding.
//
// Numbers and the iostream manipulators (std::hex, std::setw, std::setfill,
// std::uppercase, std::setprecision, std::endl, std::flush ...) behave as on
// an ostream: the format flags persist, the width applies to the next item.
// A width pads a narrow text by its CP932 byte length (the columns it takes)
// and a wide text by its UTF-16 units.

#include <concepts>
#include <cstdint>
#include <functional>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// CP932 (Shift-JIS) bytes: the narrow source text of the narrow pipelines.
// Plain char strings given to the sink are UTF-8 (our own message literals).
struct Cp932View {
    std::string_view bytes;
};
inline Cp932View Cp932(std::string_view bytes) { return Cp932View{bytes}; }

// Writes a line end and flushes.
struct EndLine {};
inline constexpr EndLine endl{};

class ConsoleSink;

namespace detail {
template <class T>
concept SinkFormattable =
    !std::is_convertible_v<const T&, std::string_view> &&
    !std::is_convertible_v<const T&, std::u16string_view> &&
    !std::same_as<T, char> && !std::same_as<T, char16_t> && !std::same_as<T, Cp932View> &&
    !std::same_as<T, EndLine> && requires(std::ostream& os, const T& value) { os << value; };
}  // namespace detail

class ConsoleSink {
public:
    // Receives the console text as UTF-8 (a capture in tests). Without a
    // writer the sink writes to its file descriptor in its terminal encoding.
    using Writer = std::function<void(std::string_view utf8)>;

    // Standard output, in the encoding the locale environment names.
    ConsoleSink();
    // A given file descriptor and terminal encoding (tests, other streams).
    ConsoleSink(int fd, std::string terminal_encoding);
    ~ConsoleSink();
    ConsoleSink(const ConsoleSink&) = delete;
    ConsoleSink& operator=(const ConsoleSink&) = delete;

    ConsoleSink& operator<<(std::string_view utf8);
    ConsoleSink& operator<<(const char* utf8);
    ConsoleSink& operator<<(const std::string& utf8);
    ConsoleSink& operator<<(char ascii);
    ConsoleSink& operator<<(Cp932View cp932);
    ConsoleSink& operator<<(std::u16string_view utf16);
    ConsoleSink& operator<<(const std::u16string& utf16);
    ConsoleSink& operator<<(const char16_t* utf16);
    ConsoleSink& operator<<(char16_t unit);
    ConsoleSink& operator<<(EndLine);
    ConsoleSink& operator<<(std::ostream& (*manipulator)(std::ostream&));
    ConsoleSink& operator<<(std::ios_base& (*manipulator)(std::ios_base&));

    // Numbers, std::setw and the like: formatted as an ostream would.
    template <detail::SinkFormattable T>
    ConsoleSink& operator<<(const T& value)
    {
        format_.str(std::string());
        format_ << value;
        AppendUtf8(format_.str());
        return *this;
    }

    // Writes what is pending. Also done before every console read, before
    // another program starts and at exit.
    void Flush();

    // Terminal encoding as an iconv name; "UTF-8" unless the locale
    // environment names another multibyte code set that iconv knows.
    const std::string& TerminalEncoding() const;

    // Replaces the writer; returns the previous one. An empty writer
    // restores the file descriptor.
    Writer SetWriter(Writer writer);

    // Resets the format flags, the fill and the precision (tests).
    void ResetFormat();

private:
    void AppendUtf8(std::string_view utf8);
    void AppendPadded(std::string_view utf8, std::size_t measured_width);
    void ResolvePending();
    void WriteOut(std::string_view utf8);
    void Deliver(std::string_view utf8);

    std::string pending_;        // UTF-8 text not yet written
    std::string cp932_lead_;     // a CP932 lead byte that ended a piece
    char16_t high_surrogate_ = 0;  // a high surrogate that ended a piece
    std::ostringstream format_;
    int fd_ = 1;
    std::string terminal_encoding_;
    Writer writer_;
};

// The terminal encoding for the given locale variables (LC_ALL, LC_CTYPE,
// LANG; null or empty when unset): the code set of the first one set, when
// it is a multibyte code set iconv knows other than UTF-8; otherwise "UTF-8".
std::string TerminalEncodingFor(const char* lc_all, const char* lc_ctype, const char* lang);

// The process-wide sink. The narrow and the wide console streams are two
// names for it, kept so that code reads like what it prints.
ConsoleSink& Console();
inline ConsoleSink& OutA() { return Console(); }
inline ConsoleSink& OutW() { return Console(); }

// Captures everything written to the console (as UTF-8) while alive.
class ScopedConsoleCapture {
public:
    ScopedConsoleCapture();
    ~ScopedConsoleCapture();
    ScopedConsoleCapture(const ScopedConsoleCapture&) = delete;
    ScopedConsoleCapture& operator=(const ScopedConsoleCapture&) = delete;
    const std::string& Text();  // flushes first
    void Clear();

private:
    std::string text_;
    ConsoleSink::Writer previous_;
};

// The error stream (standard error), for the system's error texts. The
// console is flushed first so that the texts keep their order.
void WriteError(std::string_view utf8);
// As perror: the prefix, ": ", the system's reason ("No such file or
// directory") and a line end.
void PrintSystemError(std::string_view prefix, std::string_view reason);

// Captures what is written to the error stream while alive (tests).
class ScopedErrorCapture {
public:
    ScopedErrorCapture();
    ~ScopedErrorCapture();
    ScopedErrorCapture(const ScopedErrorCapture&) = delete;
    ScopedErrorCapture& operator=(const ScopedErrorCapture&) = delete;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    ConsoleSink::Writer previous_;
};

}  // namespace platform
