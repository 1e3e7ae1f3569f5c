// Runs every case file under tests/asm/cases as one test (see README.md).
//
//   ORVANE_ASM_UPDATE=1   rewrite the EXPECT blocks from the actual (masked)
//                         console text instead of comparing; for authoring

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "asm_case.h"
#include "driver/assemble_only.h"
#include "e2e/e2e_case.h"
#include "e2e/e2e_masks.h"
#include "support/fresh_system.h"

namespace fs = std::filesystem;

namespace {

// A macro naming the directory under which the cases/ and masks files are read.
const fs::path kAsmDir = ORVANE_ASM_DIR;

struct CaseRef {
    std::string name;
    fs::path path;
};
// Makes gtest print a parameter as its case name.
void PrintTo(const CaseRef& c, std::ostream* os) { *os << c.name; }

std::vector<CaseRef> FindCaseFiles()
{
    std::vector<CaseRef> cases;
    std::error_code ec;
    // A missing directory sets ec and yields no entries instead of throwing, so the suite then
    // simply has no cases.
    for (const auto& entry : fs::directory_iterator(kAsmDir / "cases", ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".casl") {
            cases.push_back(CaseRef{entry.path().stem().string(), entry.path()});
        }
    }
    // Sorting by stem gives a stable test order, whatever order the directory listing returns.
    std::sort(cases.begin(), cases.end(), [](const CaseRef& a, const CaseRef& b) { return a.name < b.name; });
    return cases;
}

bool UpdateMode()
{
    const char* value = std::getenv("ORVANE_ASM_UPDATE");
    // Unset, empty or "0" means compare; any other value means rewrite.
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

// The console text of one pipeline in one language, on fresh objects.
std::string AssembleCase(const std::string& pipeline, const std::string& language, const std::string& source_bytes)
{
    // Each run gets a new FreshSystem, which is destroyed when the function returns, so runs do
    // not share those objects.
    auto objects = std::make_unique<test_support::FreshSystem>();
    // The source bytes are given under the name "case.txt". known_mode is false when the
    // pipeline's mode cannot assemble.
    const AssemblyOutcome outcome = AssembleOnly(asm_cases::ModeOfPipeline(pipeline),
                                                 asm_cases::LanguageIndex(language), source_bytes, "case.txt");
    EXPECT_TRUE(outcome.known_mode) << "mode of pipeline " << pipeline << " cannot assemble";
    return outcome.console;
}

class AsmCase : public ::testing::TestWithParam<CaseRef> {};

TEST_P(AsmCase, PrintsTheExpectedText)
{
    const CaseRef& ref = GetParam();
    const std::optional<std::string> text = e2e::ReadFile(ref.path);
    ASSERT_TRUE(text) << "cannot read " << ref.path;
    std::string error;
    std::optional<asm_cases::CaseFile> c = asm_cases::ParseCase(*text, error);
    ASSERT_TRUE(c) << ref.path.string() << ": " << error;
    const std::optional<std::string> source = asm_cases::EncodeSource(c->source, c->source_encoding);
    ASSERT_TRUE(source);

    std::vector<e2e::Mask> masks;
    ASSERT_TRUE(e2e::LoadMasks((kAsmDir / "masks").string(), masks, error)) << error;

    asm_cases::Outputs outputs;
    for (std::string_view language : asm_cases::kLanguages) {
        for (const std::string& pipeline : c->pipelines) {
            const std::string console = AssembleCase(pipeline, std::string(language), *source);
            // Masks for the "stdout" stream are applied before the text is compared or recorded,
            // in both modes.
            outputs[{std::string(language), pipeline}] = e2e::ApplyMasks(masks, "stdout", console);
        }
    }

    // Update mode writes the blocks back and skips Check, so the case passes whatever was printed.
    if (UpdateMode()) {
        c->expectations = asm_cases::BlocksFor(c->pipelines, outputs);
        ASSERT_TRUE(e2e::WriteFile(ref.path, asm_cases::FormatCase(*c))) << "cannot write " << ref.path;
        return;
    }
    for (const std::string& problem : asm_cases::Check(*c, outputs)) {
        ADD_FAILURE() << ref.path.string() << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AsmCase, ::testing::ValuesIn(FindCaseFiles()),
                         [](const ::testing::TestParamInfo<CaseRef>& info) {
                             std::string name = info.param.name;
                             // Any character that is not alphanumeric becomes '_', so that each
                             // case name is accepted as a test name.
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });
// An empty or missing cases directory then does not fail the run as an uninstantiated suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AsmCase);

}  // namespace
