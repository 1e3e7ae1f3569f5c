/*
 * Collects everything printed to the process-wide console as UTF-8 in pending_ and writes it out
 * on a line end, an explicit flush, at exit, or once it reaches 64 KiB. CP932 and UTF-16 pieces
 * are converted on entry, and a CP932 lead byte or high surrogate that ends one piece is held so
 * it can pair with the start of the next. Output goes to an installed Writer as sanitized UTF-8,
 * or otherwise to the file descriptor in the terminal encoding chosen from the locale variables.
 * Error text first flushes the console, then goes to an error writer or to descriptor 2.
 */
#include "platform/console_sink.h"

#include <locale>

#include "platform/codecs.h"
#include "platform/console_device.h"

namespace platform {
namespace {

// Pending text beyond this size is written before the line ends.
constexpr std::size_t kFlushThreshold = 64 * 1024;

// Gives the first argument that is neither null nor empty; for example, LC_ALL unset, LC_CTYPE ""
// and LANG "ja_JP.eucJP" give "ja_JP.eucJP".
std::string FirstSet(const char* a, const char* b, const char* c)
{
    for (const char* value : {a, b, c}) {
        if (value != nullptr && *value != '\0') return value;
    }
    return std::string();
}

// True when the encoding keeps ASCII as it is and writes some character
// with more than one byte.
bool IsAsciiCompatibleMultibyte(const std::string& encoding)
{
    if (Utf8ToEncoding("Az09 \n", encoding) != "Az09 \n") return false;
    // These are a few non-ASCII UTF-8 probes; an encoding for which none of them comes out as two
    // or more bytes counts as single-byte and is rejected.
    for (const char* probe : {"\xE3\x81\x82", "\xE4\xB8\x80", "\xEA\xB0\x80", "\xD0\x96", "\xC3\xA9"}) {
        const std::string bytes = Utf8ToEncoding(probe, encoding);
        if (bytes.size() >= 2) return true;
    }
    return false;
}

ConsoleSink::Writer& ErrorWriter()
{
    // ScopedErrorCapture swaps the function stored here, and WriteError tests whether it is empty.
    static ConsoleSink::Writer* const writer = new ConsoleSink::Writer;  // usable at exit
    return *writer;
}

// This is set only by Console(), so the exit flush does nothing when the console was never used.
ConsoleSink* g_console = nullptr;

// Runs after every static object has been destroyed, so that text printed
// by destructors still reaches the terminal.
__attribute__((destructor)) void FlushConsoleAtExit()
{
    if (g_console != nullptr) g_console->Flush();
}

}  // namespace

std::string TerminalEncodingFor(const char* lc_all, const char* lc_ctype, const char* lang)
{
    // For example, "ja_JP.SJIS@mod" yields the code set "SJIS", and "C" or "en_US" (no dot) yields
    // "UTF-8".
    const std::string locale = FirstSet(lc_all, lc_ctype, lang);
    const std::size_t dot = locale.find('.');
    if (dot == std::string::npos) return "UTF-8";  // C, POSIX, none, or no code set
    std::string codeset = locale.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    if (codeset.empty() || !IsKnownEncoding(codeset)) return "UTF-8";
    // A code set that passes this mixed sample through unchanged is answered with the single name
    // "UTF-8", not the locale's own spelling.
    if (Utf8ToEncoding("A\xE3\x81\x82", codeset) == "A\xE3\x81\x82") {
        return "UTF-8";  // a spelling of UTF-8
    }
    return IsAsciiCompatibleMultibyte(codeset) ? codeset : "UTF-8";
}

ConsoleSink::ConsoleSink()
    : ConsoleSink(1, StartupTerminalEncoding())
{
}

ConsoleSink::ConsoleSink(int fd, std::string terminal_encoding)
    : fd_(fd), terminal_encoding_(std::move(terminal_encoding))
{
    // The classic locale keeps number formatting free of any global locale's grouping or decimal
    // mark.
    format_.imbue(std::locale::classic());
}

ConsoleSink::~ConsoleSink() { Flush(); }

// This runs before any UTF-8 text is appended or flushed, so a held half pairs only with the very
// next piece of its own kind; a dangling CP932 lead byte becomes "?", and a lone high surrogate is
// converted on its own.
void ConsoleSink::ResolvePending()
{
    if (!cp932_lead_.empty()) {
        pending_ += '?';
        cp932_lead_.clear();
    }
    if (high_surrogate_ != 0) {
        pending_ += Utf16ToUtf8(std::u16string(1, high_surrogate_));
        high_surrogate_ = 0;
    }
}

void ConsoleSink::AppendUtf8(std::string_view utf8)
{
    ResolvePending();
    pending_.append(utf8);
    if (pending_.size() >= kFlushThreshold) {
        // Only the prefix that CompleteUtf8Length counts as complete is delivered; a trailing
        // partial sequence stays pending for the next append.
        const std::size_t complete = CompleteUtf8Length(pending_);
        Deliver(std::string_view(pending_).substr(0, complete));
        pending_.erase(0, complete);
    }
}

void ConsoleSink::AppendPadded(std::string_view utf8, std::size_t measured_width)
{
    const std::streamsize width = format_.width();
    // The width applies to this one item only, as on an ostream.
    format_.width(0);
    if (width <= 0 || measured_width >= static_cast<std::size_t>(width)) {
        AppendUtf8(utf8);
        return;
    }
    // For example, width 5 and a measured width of 3 give two fill characters, placed after the
    // text when left-adjusted and before it otherwise.
    const std::string fill(static_cast<std::size_t>(width) - measured_width, format_.fill());
    if ((format_.flags() & std::ios_base::adjustfield) == std::ios_base::left) {
        AppendUtf8(std::string(utf8) + fill);
    } else {
        AppendUtf8(fill + std::string(utf8));
    }
}

ConsoleSink& ConsoleSink::operator<<(std::string_view utf8)
{
    if (format_.width() > 0) {
        AppendPadded(utf8, Utf8ToCp932(utf8).size());
    } else {
        AppendUtf8(utf8);
    }
    return *this;
}

ConsoleSink& ConsoleSink::operator<<(const char* utf8)
{
    return *this << std::string_view(utf8 == nullptr ? "" : utf8);
}

ConsoleSink& ConsoleSink::operator<<(const std::string& utf8) { return *this << std::string_view(utf8); }

ConsoleSink& ConsoleSink::operator<<(char ascii) { return *this << std::string_view(&ascii, 1); }

ConsoleSink& ConsoleSink::operator<<(Cp932View cp932)
{
    // A lead byte at the end of one piece pairs with the first byte of the next.
    std::string bytes = cp932_lead_ + std::string(cp932.bytes);
    cp932_lead_.clear();
    std::size_t end = bytes.size();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t len = Cp932CharLength(bytes, pos);
        // A lead byte that is the last byte of the piece is held back in cp932_lead_ rather than
        // converted half.
        if (len == 1 && pos + 1 == bytes.size() &&
            IsCp932LeadByte(static_cast<unsigned char>(bytes[pos]))) {
            end = pos;
            break;
        }
        pos += len;
    }
    const std::string held = bytes.substr(end);
    bytes.resize(end);
    const std::string utf8 = Cp932ToUtf8(bytes);
    if (format_.width() > 0) {
        // Padding counts the CP932 bytes actually converted, leaving out the held lead byte.
        AppendPadded(utf8, bytes.size());
    } else {
        AppendUtf8(utf8);
    }
    cp932_lead_ = held;
    return *this;
}

ConsoleSink& ConsoleSink::operator<<(std::u16string_view utf16)
{
    // A high surrogate at the end of one piece pairs with the next piece.
    std::u16string units;
    if (high_surrogate_ != 0) {
        units += high_surrogate_;
        high_surrogate_ = 0;
    }
    units.append(utf16);
    char16_t held = 0;
    // A unit in the range 0xD800 to 0xDBFF is the first half of a pair; it is held back for the
    // next piece.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) {
        held = units.back();
        units.pop_back();
    }
    const std::string utf8 = Utf16ToUtf8(units);
    if (format_.width() > 0) {
        AppendPadded(utf8, units.size());
    } else {
        AppendUtf8(utf8);
    }
    high_surrogate_ = held;
    return *this;
}

ConsoleSink& ConsoleSink::operator<<(const std::u16string& utf16)
{
    return *this << std::u16string_view(utf16);
}

ConsoleSink& ConsoleSink::operator<<(const char16_t* utf16)
{
    return *this << std::u16string_view(utf16 == nullptr ? u"" : utf16);
}

ConsoleSink& ConsoleSink::operator<<(char16_t unit) { return *this << std::u16string_view(&unit, 1); }

ConsoleSink& ConsoleSink::operator<<(EndLine)
{
    AppendUtf8("\n");
    Flush();
    return *this;
}

ConsoleSink& ConsoleSink::operator<<(std::ostream& (*manipulator)(std::ostream&))
{
    using Manipulator = std::ostream& (*)(std::ostream&);
    // std::endl and std::flush are recognized by address; any other ostream manipulator runs on
    // format_, and whatever it writes is appended.
    if (manipulator == static_cast<Manipulator>(std::endl<char, std::char_traits<char>>)) {
        return *this << endl;
    }
    if (manipulator == static_cast<Manipulator>(std::flush<char, std::char_traits<char>>)) {
        Flush();
        return *this;
    }
    format_.str(std::string());
    manipulator(format_);
    AppendUtf8(format_.str());
    return *this;
}

ConsoleSink& ConsoleSink::operator<<(std::ios_base& (*manipulator)(std::ios_base&))
{
    // Flags set here, such as std::hex, persist on format_ for later numbers.
    manipulator(format_);
    return *this;
}

void ConsoleSink::ResetFormat()
{
    // These match the defaults of a newly made stream.
    format_.flags(std::ios_base::dec | std::ios_base::skipws);
    format_.fill(' ');
    format_.precision(6);
    format_.width(0);
}

void ConsoleSink::Flush()
{
    ResolvePending();
    if (pending_.empty()) return;
    const std::string text = std::move(pending_);
    // The contents of a moved-from string are unspecified, so pending_ is emptied explicitly.
    pending_.clear();
    Deliver(text);
}

void ConsoleSink::Deliver(std::string_view utf8)
{
    if (utf8.empty()) return;
    if (writer_) {
        // A writer receives sanitized UTF-8 rather than bytes in the terminal encoding.
        writer_(SanitizeUtf8(utf8));
    } else {
        WriteOut(utf8);
    }
}

void ConsoleSink::WriteOut(std::string_view utf8)
{
    WriteConsoleText(fd_, utf8, terminal_encoding_);
}

const std::string& ConsoleSink::TerminalEncoding() const { return terminal_encoding_; }

ConsoleSink::Writer ConsoleSink::SetWriter(Writer writer)
{
    // The flush makes text written before the switch reach the old destination.
    Flush();
    Writer previous = std::move(writer_);
    writer_ = std::move(writer);
    return previous;
}

ConsoleSink& Console()
{
    // Never destroyed: static objects may still print while they are torn
    // down; FlushConsoleAtExit writes the rest.
    static ConsoleSink* const sink = [] {
        g_console = new ConsoleSink();
        return g_console;
    }();
    return *sink;
}

ScopedConsoleCapture::ScopedConsoleCapture()
{
    // The lambda appends into this capture's text_; the destructor puts the previous writer back,
    // so nested captures unwind in reverse order.
    previous_ = Console().SetWriter([this](std::string_view utf8) { text_.append(utf8); });
}

ScopedConsoleCapture::~ScopedConsoleCapture() { Console().SetWriter(std::move(previous_)); }

const std::string& ScopedConsoleCapture::Text()
{
    Console().Flush();
    return text_;
}

void ScopedConsoleCapture::Clear()
{
    Console().Flush();
    text_.clear();
}

void WriteError(std::string_view utf8)
{
    // Flushing first keeps the error text after anything already printed to the console.
    Console().Flush();
    if (ErrorWriter()) {
        ErrorWriter()(SanitizeUtf8(utf8));
    } else {
        WriteConsoleText(2, utf8, Console().TerminalEncoding());
    }
}

void PrintSystemError(std::string_view prefix, std::string_view reason)
{
    std::string text(prefix);
    // For example, ("open", "No such file") gives "open: No such file\n", and an empty prefix
    // gives just the reason and a line end.
    if (!text.empty()) text += ": ";
    text += reason;
    text += '\n';
    WriteError(text);
}

ScopedErrorCapture::ScopedErrorCapture()
{
    // The current error writer, empty unless another capture is active, is moved out here and
    // restored by the destructor.
    previous_ = std::move(ErrorWriter());
    ErrorWriter() = [this](std::string_view utf8) { text_.append(utf8); };
}

ScopedErrorCapture::~ScopedErrorCapture() { ErrorWriter() = std::move(previous_); }

}  // namespace platform
