/*
 * Reads, writes and checks asm case files. ParseCase splits a file into three parts: a ";;;"
 * header of directives and notes, the CASL2 source, and the EXPECT blocks that follow it.
 * FormatCase joins those parts back into file text, and EncodeSource turns the UTF-8 source into
 * the bytes of the case's encoding. BlocksFor builds EXPECT blocks from the console text of each
 * (language, pipeline) pair, and equal texts share one block. Check compares a parsed case with
 * those texts and reports each mismatch with a LineDiff. The parser, BlocksFor and Check are tied
 * together by the marker pattern and by the rule that each block text loses exactly one final line
 * end.
 */
#include "asm_case.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "platform/codecs.h"

namespace asm_cases {
namespace {

// One line of a case file, numbered from 1; the number appears in error messages and becomes an
// Expectation's line.
struct Line {
    std::string text;  // with its '\n' (the last line of a file may lack it)
    int number = 0;
};

// Splits after each '\n' and keeps the '\n' on its line. A final '\n' adds no empty line, so
// "a\nb" and "a\nb\n" both give two lines, and an empty text gives none.
std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t at = 0;
    int number = 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(Line{std::string(text.substr(at, next - at)), number++});
        at = next;
    }
    return lines;
}

std::string WithoutLineEnd(const std::string& line)
{
    // Drops one trailing '\n' so that regexes and comparisons see the bare line.
    return !line.empty() && line.back() == '\n' ? line.substr(0, line.size() - 1) : line;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    // Whitespace-separated words, so repeated blanks between pipeline names do not matter and an
    // empty value gives no words.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool IsPipeline(std::string_view name)
{
    return std::find(kPipelines.begin(), kPipelines.end(), name) != kPipelines.end();
}

// A block marker is ";;; EXPECT ", then a language word, a space, the pipeline names or "*", and a
// closing colon. Lines that match it end the header and the source, and each one starts a block.
const std::regex kMarker(R"(^;;; EXPECT (\S+) ([^:]*):$)");
// A header directive is an upper-case name that may contain hyphens, then a colon and a value.
// Other ";;;" header lines are notes, kept only in the header text.
const std::regex kDirective(R"(^;;; ([A-Z][A-Z-]*):\s*(.*)$)");

}  // namespace

std::string_view ModeOfPipeline(std::string_view pipeline)
{
    // "NW" is the pipeline of modes "NWW" and "NaW"; cases run it in "NWW",
    // which reads the source as it is ("NaW" reads it as narrow text first).
    return pipeline == "NW" ? "NWW" : pipeline;
}

int LanguageIndex(std::string_view language)
{
    // Any name other than "ja" gives 1, so "en" gives 1 and "ja" gives 0.
    return language == "ja" ? 0 : 1;
}

std::optional<CaseFile> ParseCase(std::string_view text, std::string& error)
{
    CaseFile c;
    const std::vector<Line> lines = SplitLines(text);
    std::size_t i = 0;
    bool have_pipes = false;
    std::smatch m;
    // The header: ";;;" lines up to the source (directives and notes).
    for (; i < lines.size(); ++i) {
        const std::string line = WithoutLineEnd(lines[i].text);
        // A marker also starts with ";;;", so it must be tested here. Otherwise a file with no
        // source would swallow its first block into the header.
        if (line.rfind(";;;", 0) != 0 || std::regex_match(line, kMarker)) break;
        // Every header line, directive or note, is kept verbatim with its line end, so that
        // FormatCase writes it back unchanged.
        c.header += lines[i].text;
        if (!std::regex_match(line, m, kDirective)) continue;
        const std::string name = m[1];
        const std::string value = m[2];
        // Several PIPES lines add to one list, so a name repeated on a later PIPES line is refused
        // just like one repeated on the same line.
        if (name == "PIPES") {
            for (const std::string& p : Words(value)) {
                if (!IsPipeline(p)) {
                    error = "line " + std::to_string(lines[i].number) + ": unknown pipeline " + p;
                    return std::nullopt;
                }
                if (std::find(c.pipelines.begin(), c.pipelines.end(), p) != c.pipelines.end()) {
                    error = "line " + std::to_string(lines[i].number) + ": pipeline " + p + " named twice";
                    return std::nullopt;
                }
                c.pipelines.push_back(p);
            }
            have_pipes = true;
        } else if (name == "SOURCE-ENCODING") {
            c.source_encoding = value;
            // The encoding name is tested by encoding an empty source, which fails only for a name
            // EncodeSource does not know.
            if (!EncodeSource("", value)) {
                error = "line " + std::to_string(lines[i].number) + ": unknown source encoding " + value;
                return std::nullopt;
            }
        } else {
            error = "line " + std::to_string(lines[i].number) + ": unknown directive " + name;
            return std::nullopt;
        }
    }
    // have_pipes alone is not enough, because "PIPES:" with an empty value sets it but names no
    // pipeline.
    if (!have_pipes || c.pipelines.empty()) {
        error = "no ';;; PIPES:' line naming a pipeline";
        return std::nullopt;
    }
    // The source: up to the first block.
    for (; i < lines.size(); ++i) {
        if (std::regex_match(WithoutLineEnd(lines[i].text), kMarker)) break;
        c.source += lines[i].text;
    }
    // Only the last source line can lack its line end, and it gets one here, so every source line
    // ends with '\n'.
    if (!c.source.empty() && c.source.back() != '\n') c.source += '\n';
    // The blocks: each text is followed by one line end of the file's own.
    while (i < lines.size()) {
        const std::string marker = WithoutLineEnd(lines[i].text);
        // Both loops above stop only at a marker, and so does the text loop below, so this line
        // always matches and fills m.
        std::regex_match(marker, m, kMarker);
        Expectation e;
        e.line = lines[i].number;
        e.language = m[1];
        if (std::find(kLanguages.begin(), kLanguages.end(), e.language) == kLanguages.end()) {
            error = "line " + std::to_string(e.line) + ": unknown language " + e.language;
            return std::nullopt;
        }
        const std::vector<std::string> names = Words(m[2]);
        // "*" counts only when it stands alone. Mixed with names, it reaches the loop below and is
        // refused as an unknown pipeline.
        if (names.size() == 1 && names[0] == "*") {
            e.all_pipelines = true;
        } else {
            for (const std::string& p : names) {
                if (!IsPipeline(p)) {
                    error = "line " + std::to_string(e.line) + ": unknown pipeline " + p;
                    return std::nullopt;
                }
                e.pipelines.push_back(p);
            }
        }
        if (!e.all_pipelines && e.pipelines.empty()) {
            error = "line " + std::to_string(e.line) + ": the block names no pipeline";
            return std::nullopt;
        }
        // A block's text runs up to the next marker or to the end of the file.
        for (++i; i < lines.size() && !std::regex_match(WithoutLineEnd(lines[i].text), kMarker); ++i) {
            e.text += lines[i].text;
        }
        // Only one trailing '\n' is dropped, the one FormatCase writes after each text. For
        // example, "wide inline\n\n" in the file gives the text "wide inline\n".
        if (!e.text.empty() && e.text.back() == '\n') e.text.pop_back();
        c.expectations.push_back(std::move(e));
    }
    return c;
}

std::string FormatCase(const CaseFile& c)
{
    // The header and the source already end with their line ends, so the first marker starts on a
    // line of its own.
    std::string out = c.header + c.source;
    for (const Expectation& e : c.expectations) {
        out += ";;; EXPECT " + e.language + " ";
        if (e.all_pipelines) {
            out += "*";
        } else {
            for (std::size_t k = 0; k < e.pipelines.size(); ++k) out += (k ? " " : "") + e.pipelines[k];
        }
        // Each text is followed by exactly the one '\n' that ParseCase removes. Parsing and then
        // formatting therefore returns the file, except that a '\n' is added at the end if the
        // file lacked one.
        out += ":\n" + e.text + "\n";
    }
    return out;
}

std::optional<std::string> EncodeSource(std::string_view utf8, std::string_view encoding)
{
    if (encoding == "utf-8") return std::string(utf8);
    if (encoding == "utf-8-bom") return "\xEF\xBB\xBF" + std::string(utf8);
    if (encoding == "cp932") return platform::Utf8ToCp932(utf8);
    if (encoding == "utf-16le") {
        const std::u16string wide = platform::Utf8ToUtf16Lenient(utf8);
        // Writes the little-endian byte-order mark, then each UTF-16 unit low byte first; "A"
        // (unit 0x0041) becomes 0x41, 0x00.
        std::string bytes = "\xFF\xFE";
        for (char16_t unit : wide) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        return bytes;
    }
    return std::nullopt;
}

std::vector<Expectation> BlocksFor(const std::vector<std::string>& pipelines, const Outputs& outputs)
{
    std::vector<Expectation> blocks;
    // Blocks come language by language in kLanguages order and, within a language, in the order of
    // the case's pipelines, which is the order Check and FormatCase then see.
    for (std::string_view language : kLanguages) {
        const std::size_t first = blocks.size();
        for (const std::string& p : pipelines) {
            const auto found = outputs.find({std::string(language), p});
            if (found == outputs.end()) continue;
            // Searches only this language's blocks, from first on, so that equal texts in the two
            // languages never share a block.
            auto same = std::find_if(blocks.begin() + static_cast<std::ptrdiff_t>(first), blocks.end(),
                                     [&](const Expectation& e) { return e.text == found->second; });
            if (same == blocks.end()) {
                // The fields in Expectation order are language, pipelines, all_pipelines, text and
                // line. The line is 0 because the block has no place in a file yet.
                blocks.push_back(Expectation{std::string(language), {p}, false, found->second, 0});
            } else {
                same->pipelines.push_back(p);
            }
        }
        // When one block covers the text of every pipeline of a case that runs more than one, its
        // list is replaced by "*". A case with a single pipeline keeps that pipeline's name.
        if (blocks.size() == first + 1 && pipelines.size() > 1) {
            blocks.back().pipelines.clear();
            blocks.back().all_pipelines = true;
        }
    }
    return blocks;
}

std::vector<std::string> Check(const CaseFile& c, const Outputs& outputs)
{
    std::vector<std::string> problems;
    for (const Expectation& e : c.expectations) {
        // A block naming a pipeline that is not in PIPES is reported. A "*" block has an empty
        // list and always passes this test.
        for (const std::string& p : e.pipelines) {
            if (std::find(c.pipelines.begin(), c.pipelines.end(), p) == c.pipelines.end()) {
                problems.push_back("line " + std::to_string(e.line) + ": the block names " + p +
                                   ", which the case does not run");
            }
        }
    }
    for (std::string_view language : kLanguages) {
        for (const std::string& p : c.pipelines) {
            std::vector<const Expectation*> matching;
            for (const Expectation& e : c.expectations) {
                if (e.language == language &&
                    (e.all_pipelines || std::find(e.pipelines.begin(), e.pipelines.end(), p) != e.pipelines.end())) {
                    matching.push_back(&e);
                }
            }
            const std::string what = std::string(language) + " " + p;
            // No matching block, or several, is one problem, and the text comparison for that pair
            // is skipped.
            if (matching.size() != 1) {
                problems.push_back(what + ": " + std::to_string(matching.size()) +
                                   " EXPECT blocks match, instead of one");
                continue;
            }
            const auto found = outputs.find({std::string(language), p});
            // A pair with no output compares as empty text.
            const std::string actual = found == outputs.end() ? "" : found->second;
            if (matching[0]->text != actual) {
                problems.push_back(what + ": the console text differs from the block of line " +
                                   std::to_string(matching[0]->line) + "\n" + LineDiff(matching[0]->text, actual));
            }
        }
    }
    return problems;
}

std::string LineDiff(const std::string& expected, const std::string& actual)
{
    auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        for (const Line& l : SplitLines(text)) lines.push_back(WithoutLineEnd(l.text));
        return lines;
    };
    const std::vector<std::string> a = split(expected);
    const std::vector<std::string> b = split(actual);
    const std::size_t n = a.size();
    const std::size_t k = b.size();
    // Longest common subsequence, from the ends.
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(k + 1, 0));
    // "i-- > 0" runs the unsigned index from n-1 down to 0 without wrapping.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = k; j-- > 0;) {
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        }
    }
    std::string out = "--- expected\n+++ actual\n";
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < k) {
        if (i < n && j < k && a[i] == b[j]) {
            out += "  " + a[i++] + "|\n";
            ++j;
        } else if (i < n && (j == k || lcs[i + 1][j] >= lcs[i][j + 1])) {
            out += "- " + a[i++] + "|\n";
        } else {
            out += "+ " + b[j++] + "|\n";
        }
    }
    // Splitting into lines hides whether a text ends with '\n', so that difference gets a note of
    // its own. For example, "a\n" against "a" shows one equal line and then this note.
    const bool end_a = !expected.empty() && expected.back() == '\n';
    const bool end_b = !actual.empty() && actual.back() == '\n';
    if (end_a != end_b) {
        out += std::string("(the expected text ") + (end_a ? "ends" : "does not end") + " with a line end, the actual " +
               (end_b ? "does)\n" : "does not)\n");
    }
    return out;
}

}  // namespace asm_cases
