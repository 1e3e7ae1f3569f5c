/*
 * Helpers shared by the end-to-end tests. FindCases turns a cases folder into a name-sorted list
 * of case folders. ReadListBlocks parses a case's small list files, and ReadListFile flattens
 * those blocks. ReadFile and WriteFile move raw bytes with no newline translation.
 * DescribeDifference turns a failed text comparison into a short report.
 */
#include "e2e_case.h"


#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

std::vector<Case> FindCases(const std::filesystem::path& cases_dir)
{
    std::vector<Case> cases;
    std::error_code error;
    // Passing an error_code means a missing or unreadable cases folder yields an empty list
    // instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(cases_dir, error)) {
        if (entry.is_directory()) cases.push_back(Case{entry.path().filename().string(), entry.path()});
    }
    // Sorting by name keeps the test order the same whatever order the file system lists the
    // folders in.
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
    return cases;
}

std::vector<std::vector<std::string>> ReadListBlocks(const std::filesystem::path& path)
{
    std::vector<std::vector<std::string>> blocks;
    // Starts true so the first kept line opens a block. Comment lines neither open nor close a
    // block; only empty lines do. For example, "a", "# x", "b", "", "c" gives {{a, b}, {c}}. A
    // missing file fails the first getline and gives no blocks.
    bool block_ended = true;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Dropping a trailing CR lets CRLF files parse like LF files, and makes a line holding
        // only CR count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            block_ended = true;
            continue;
        }
        if (line[0] == '#') continue;
        if (block_ended) blocks.emplace_back();
        block_ended = false;
        blocks.back().push_back(line);
    }
    return blocks;
}

std::vector<std::string> ReadListFile(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    for (const std::vector<std::string>& block : ReadListBlocks(path)) {
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

std::string EnvText(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes exact. nullopt tells a file that cannot be opened apart from an
    // empty one.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // Missing parent folders are created first. The result is the stream state after the write, so
    // a failed open or write gives false.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    return static_cast<bool>(file);
}

std::string DescribeDifference(const std::string& expected, const std::string& actual)
{
    std::size_t line = 1;
    std::size_t start = 0;
    std::size_t i = 0;
    // Walks the common prefix and keeps the current line number and that line's start. For
    // expected "ab\ncd" and actual "ab\nce", i stops at 4, line is 2, start is 3, so the column is
    // 2.
    for (; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i) {
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    const auto line_at = [&](const std::string& text) {
        // start can pass a text's end when that text is a prefix of the other ending in a newline.
        if (start >= text.size()) return std::string("<end of text>");
        return "\"" + text.substr(start, text.find('\n', start) - start) + "\"";
    };
    std::ostringstream report;
    report << "first difference in line " << line << ", column " << (i - start + 1) << "\n"
           << "  expected: " << line_at(expected) << "\n"
           << "  actual:   " << line_at(actual) << "\n"
           << "--- actual text ---\n"
           << actual.substr(0, 20000) << (actual.size() > 20000 ? "\n[...]" : "") << "\n--- end ---";
    return report.str();
}

}  // namespace e2e
