/*
 * Resolves where a case's expected files live. For a Windows run, a file in expected_wine
 * overrides the one of the same name in expected. Otherwise, and for anything missing there,
 * expected is used. ToWrite decides where an updated expectation goes, and FilesIn merges the
 * names found in both folders.
 */
#include "e2e_expected.h"

#include "e2e_case.h"

namespace e2e {

namespace fs = std::filesystem;

ExpectedFiles::ExpectedFiles(const fs::path& case_dir, bool windows) : expected_(case_dir / "expected")
{
    if (windows) wine_ = case_dir / "expected_wine";
}

fs::path ExpectedFiles::Find(const fs::path& relative) const
{
    std::error_code ignored;
    // The override applies per file and only when a regular file exists under expected_wine.
    if (!wine_.empty() && fs::is_regular_file(wine_ / relative, ignored)) return wine_ / relative;
    return expected_ / relative;
}

bool ExpectedFiles::Has(const fs::path& relative) const
{
    std::error_code ignored;
    return fs::is_regular_file(Find(relative), ignored);
}

fs::path ExpectedFiles::ToWrite(const fs::path& relative, const std::string& text) const
{
    std::error_code ignored;
    if (wine_.empty() || !fs::is_directory(wine_, ignored)) return expected_ / relative;
    // An empty path means nothing needs writing: no wine copy exists yet and the common file
    // already holds exactly this text.
    if (!fs::exists(wine_ / relative, ignored) && ReadFile(expected_ / relative) == text) return {};
    return wine_ / relative;
}

std::set<std::string> ExpectedFiles::FilesIn(const fs::path& relative, bool nested) const
{
    std::set<std::string> files;
    // The set removes duplicates, so a name found in both folders is listed once. Nested mode
    // records paths relative to the folder searched.
    for (const fs::path& top : {expected_, wine_}) {
        if (top.empty()) continue;
        const fs::path folder = top / relative;
        std::error_code ignored;
        if (nested) {
            for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
                if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
            }
        } else {
            for (const auto& entry : fs::directory_iterator(folder, ignored)) {
                if (entry.is_regular_file()) files.insert(entry.path().filename().string());
            }
        }
    }
    return files;
}

}  // namespace e2e
