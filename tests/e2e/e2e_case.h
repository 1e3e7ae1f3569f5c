#pragma once
// One end-to-end case: a folder under tests/e2e/cases (see README.md).

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct Case {
    std::string name;
    std::filesystem::path dir;
};

// Test names show the case's name.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The case folders, sorted by name.
std::vector<Case> FindCases(const std::filesystem::path& cases_dir);

// Lines of a small text file without comments ('#') and empty lines; none
// when the file is missing.
std::vector<std::string> ReadListFile(const std::filesystem::path& path);

// The same lines in blocks, which empty lines separate.
std::vector<std::vector<std::string>> ReadListBlocks(const std::filesystem::path& path);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The value of an environment variable; empty when it is not set.
std::string EnvText(const char* name);
bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

// A readable report of the first difference between two texts.
std::string DescribeDifference(const std::string& expected, const std::string& actual);

}  // namespace e2e
