#pragma once
// The two families of line and program records the loader reads: the wide
// records (modes "NaW", "NWW", "WP") and the narrow ones ("AP", "NA"). The
// image, the address index and the dumps are written once as templates over
// one of these; they differ only in the text type of the records and in how
// that text becomes UTF-8 for a dump file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/basic_data.h"
#include "model/casl_chars.h"
#include "model/literal_rule.h"
#include "platform/codecs.h"

namespace loader {

// True when the text equals the ASCII word unit by unit (an opcode or a tag).
// (Any text type: a string, a view or a record's text.)
template <class T>
bool TextIs(const T& text, std::string_view ascii)
{
    using C = typename T::value_type;
    return casl::chars::EqualsAscii(std::basic_string_view<C>(text), ascii);
}

// A label worth showing: not empty and not only blanks.
template <class T>
bool HasLabel(const T& label)
{
    using C = typename T::value_type;
    for (C c : std::basic_string_view<C>(label)) {
        if (c != C(' ') && c != C('\t')) return true;
    }
    return false;
}

// Appends the UTF-8 form of a record text. An ASCII unit is its own UTF-8
// form in both families, so the text is copied unit by unit, in place and
// without a copy of the record; a text that turns out to hold any other unit
// is taken back and goes through the codec.
template <class Family>
void AppendUtf8(std::string& out, std::basic_string_view<typename Family::Text::value_type> text)
{
    using Unit = std::make_unsigned_t<typename Family::Text::value_type>;
    const std::size_t at = out.size();
    out.resize(at + text.size());
    char* p = out.data() + at;
    Unit seen = 0;
    for (const auto c : text) {
        seen |= static_cast<Unit>(c);
        *p++ = static_cast<char>(c);
    }
    if (seen >= 0x80) {
        out.resize(at);
        out += Family::Utf8(text);
    }
}

// A text that is only counted: the bytes a string would hold after the same
// appends, none of them made (the size of a dump is counted before it is
// written, and its source lines are most of the work of making it).
struct Utf8Count {
    std::size_t bytes = 0;
    void operator+=(char) { ++bytes; }
    void operator+=(std::string_view text) { bytes += text.size(); }
    void append(std::size_t n, char) { bytes += n; }
};

// The bytes AppendUtf8 appends: an ASCII text's own length, else its form
// through the codec.
template <class Family>
void AppendUtf8(Utf8Count& out, std::basic_string_view<typename Family::Text::value_type> text)
{
    using Unit = std::make_unsigned_t<typename Family::Text::value_type>;
    Unit seen = 0;
    for (const auto c : text) seen |= static_cast<Unit>(c);
    out.bytes += seen < 0x80 ? text.size() : Family::Utf8(text).size();
}

struct WideImage {
    using Line = SrcDataW;
    using Prg = PrgDataW;
    using Text = std::u16string;
    static std::vector<Line>& Lines(TBasicData& b) { return b.vecSrcW; }
    static const std::vector<Line>& Lines(const TBasicData& b) { return b.vecSrcW; }
    static std::vector<Prg>& Prgs(TBasicData& b) { return b.vecPrgW; }
    static const std::vector<Prg>& Prgs(const TBasicData& b) { return b.vecPrgW; }
    static std::string Utf8(std::u16string_view t) { return platform::Utf16ToUtf8(t); }
    // Columns of a label or source text: UTF-16 units.
    static std::size_t Width(std::u16string_view t) { return t.size(); }
};

struct NarrowImage {
    using Line = SrcDataA;
    using Prg = PrgDataA;
    using Text = std::string;
    static std::vector<Line>& Lines(TBasicData& b) { return b.vecSrcA; }
    static const std::vector<Line>& Lines(const TBasicData& b) { return b.vecSrcA; }
    static std::vector<Prg>& Prgs(TBasicData& b) { return b.vecPrgA; }
    static const std::vector<Prg>& Prgs(const TBasicData& b) { return b.vecPrgA; }
    static std::string Utf8(std::string_view t) { return platform::Cp932ToUtf8(t); }
    // Columns of a label or source text: CP932 bytes.
    static std::size_t Width(std::string_view t) { return t.size(); }
};

// The lines of program p: START up to, not including, END, within the
// line vector; an empty range when p is not a program.
struct LineRange {
    std::int32_t first = 0;
    std::int32_t end = 0;
};

template <class F>
LineRange ProgramLines(const TBasicData& b, std::int32_t p)
{
    const auto& prgs = F::Prgs(b);
    if (p < 0 || static_cast<std::size_t>(p) >= prgs.size()) return {};
    const auto& prg = prgs[static_cast<std::size_t>(p)];
    const auto count = static_cast<std::int32_t>(F::Lines(b).size());
    const std::int32_t first = prg.StartLine < 0 ? 0 : prg.StartLine;
    const std::int32_t end = prg.EndLine > count ? count : prg.EndLine;
    return first < end ? LineRange{first, end} : LineRange{first, first};
}

}  // namespace loader
