#pragma once
// One asm case file (see README.md): a CASL2 source and, in the same file,
// the console text each set of pipelines prints in each language.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace asm_cases {

// The pipelines a case can name, in the order blocks list them, and the
// mode each runs in.
inline constexpr std::array<std::string_view, 5> kPipelines = {"WP", "NW", "AP", "NA", "NH"};
std::string_view ModeOfPipeline(std::string_view pipeline);

// The languages every case runs in, in block order, and their indexes.
inline constexpr std::array<std::string_view, 2> kLanguages = {"en", "ja"};
int LanguageIndex(std::string_view language);

// One EXPECT block: a language, the pipelines it covers ("*": all the case
// runs) and the exact console text.
struct Expectation {
    std::string language;
    std::vector<std::string> pipelines;
    bool all_pipelines = false;
    std::string text;
    int line = 0;  // of its marker in the file, for messages
};

struct CaseFile {
    std::string header;  // the ";;;" lines before the source, as written
    std::vector<std::string> pipelines;
    std::string source_encoding = "utf-8";
    std::string source;  // UTF-8, every line ended by '\n'
    std::vector<Expectation> expectations;
};

// Parses a case file; nullopt with a message when it is malformed.
std::optional<CaseFile> ParseCase(std::string_view text, std::string& error);

// The file again: header, source and blocks.
std::string FormatCase(const CaseFile& c);

// The source bytes as fed to the reader: converted from UTF-8 to the
// case's encoding (utf-8, utf-8-bom, cp932, utf-16le).
std::optional<std::string> EncodeSource(std::string_view utf8, std::string_view encoding);

// Which pipeline of which language printed what: (language, pipeline) -> text.
using Outputs = std::map<std::pair<std::string, std::string>, std::string>;

// The blocks that record the outputs: per language, pipelines with the same
// text share one block ("*" when one text covers them all).
std::vector<Expectation> BlocksFor(const std::vector<std::string>& pipelines, const Outputs& outputs);

// The problems of a case against its outputs, one line each: a (language,
// pipeline) without exactly one block, a block naming a pipeline the case
// does not run, and every text that differs (with a line diff).
std::vector<std::string> Check(const CaseFile& c, const Outputs& outputs);

// A line diff of two texts ("-" expected, "+" actual); each line shown ends
// at '|', so that trailing blanks are seen.
std::string LineDiff(const std::string& expected, const std::string& actual);

}  // namespace asm_cases
