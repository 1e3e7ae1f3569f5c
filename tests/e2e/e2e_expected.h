#pragma once
// Where a case's expected files are (see README.md): `expected/`, and for a
// Windows program the files of `expected_wine/` that replace those at the
// same place in `expected/`, for what it does otherwise under Wine (on a
// full volume it refuses a save that the Linux program makes in place).

#include <filesystem>
#include <set>
#include <string>

namespace e2e {

class ExpectedFiles {
public:
    // `windows`: the program is a Windows one, run under Wine.
    ExpectedFiles(const std::filesystem::path& case_dir, bool windows);

    // The file that the output at `relative` (a path under expected/:
    // "stdout.txt", "WP/orvane.ini") is compared with.
    std::filesystem::path Find(const std::filesystem::path& relative) const;
    bool Has(const std::filesystem::path& relative) const;
    // Where update mode writes `text` for the output at `relative`: into
    // expected/; for a Windows program in a case with expected_wine/, there
    // instead, and only a text that expected/ does not hold already (empty:
    // nothing to write).
    std::filesystem::path ToWrite(const std::filesystem::path& relative, const std::string& text) const;
    // The files of the folder `relative` ("" or a mode's) in both folders,
    // relative to it: those in its folders too where `nested`.
    std::set<std::string> FilesIn(const std::filesystem::path& relative, bool nested) const;

private:
    std::filesystem::path expected_;
    std::filesystem::path wine_;  // none for a Linux program
};

}  // namespace e2e
