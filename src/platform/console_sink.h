#pragma once
// The one console sink. Everything the program prints goes through here, so
// narrow (CP932 or UTF-8) and wide (UTF-16) text reach the terminal in the
// order it was written, converted to the terminal's encoding.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

class ConsoleSink {
public:
    // Where converted bytes go: standard output by default, a capture in tests.
    using Writer = std::function<void(std::string_view terminal_bytes)>;

    ConsoleSink();

    ConsoleSink& operator<<(std::string_view utf8);
    ConsoleSink& operator<<(const char* utf8);
    ConsoleSink& operator<<(const std::string& utf8);
    ConsoleSink& operator<<(char ascii);
    ConsoleSink& operator<<(Cp932View cp932);
    ConsoleSink& operator<<(std::u16string_view utf16);
    ConsoleSink& operator<<(const std::u16string& utf16);
    ConsoleSink& operator<<(const char16_t* utf16);
    ConsoleSink& operator<<(char16_t unit);
    ConsoleSink& operator<<(int value);
    ConsoleSink& operator<<(long value);
    ConsoleSink& operator<<(long long value);
    ConsoleSink& operator<<(unsigned value);
    ConsoleSink& operator<<(unsigned long value);
    ConsoleSink& operator<<(unsigned long long value);
    ConsoleSink& operator<<(double value);
    ConsoleSink& operator<<(EndLine);

    void Flush();

    // Terminal encoding as an iconv name; "UTF-8" unless the locale
    // environment names another multibyte code set that iconv knows.
    const std::string& TerminalEncoding() const;

    // Replaces the writer; returns the previous one.
    Writer SetWriter(Writer writer);

private:
    void Put(std::string_view terminal_bytes);
    std::string pending_;
    std::string terminal_encoding_;
    Writer writer_;
};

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

}  // namespace platform
