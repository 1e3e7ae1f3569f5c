// The case-file format of the asm cases: parsing, writing back, the blocks
// the update mode makes, and the rules a case is checked by.

#include <gtest/gtest.h>

#include <string>

#include "asm_case.h"

namespace {

using asm_cases::CaseFile;
using asm_cases::Outputs;

// Covers both kinds of block ending. The en NW text has an empty line after it, so it keeps one
// '\n' of its own; the last block has no line end at all, and writing the case back adds one.
const char* const kCase =
    ";;; PIPES: WP NW\n"
    ";;; A note on the case.\n"
    "MAIN START\n"
    " END\n"
    ";;; EXPECT en WP:\n"
    "wide buffers\n"
    ";;; EXPECT en NW:\n"
    "wide inline\n"
    "\n"
    ";;; EXPECT ja *:\n"
    "no line end";

// Parses the text and fails the test with the parser's message if parsing fails. In that case an
// empty CaseFile is returned, so the test can carry on.
CaseFile Parse(const std::string& text)
{
    std::string error;
    auto c = asm_cases::ParseCase(text, error);
    EXPECT_TRUE(c) << error;
    return c.value_or(CaseFile{});
}

TEST(AsmCaseFile, ParsesAndWritesBackTheSameText)
{
    const CaseFile c = Parse(kCase);
    EXPECT_EQ(c.pipelines, (std::vector<std::string>{"WP", "NW"}));
    EXPECT_EQ(c.source, "MAIN START\n END\n");
    ASSERT_EQ(c.expectations.size(), 3u);
    EXPECT_EQ(c.expectations[0].text, "wide buffers");
    EXPECT_EQ(c.expectations[1].text, "wide inline\n");  // the text ends with a line end of its own
    EXPECT_TRUE(c.expectations[2].all_pipelines);
    EXPECT_EQ(c.expectations[2].text, "no line end");
    // Writing back gives the input plus only the '\n' added after the last block.
    EXPECT_EQ(asm_cases::FormatCase(c), std::string(kCase) + "\n");
}

TEST(AsmCaseFile, MalformedFilesAreRefused)
{
    // Each text breaks exactly one rule, and a refused file must also leave an error message.
    for (const char* text : {
             "MAIN START\n",                                // no PIPES line
             ";;; PIPES: WP XX\n",                          // unknown pipeline
             ";;; PIPES: WP WP\n",                          // named twice
             ";;; PIPES: WP\n;;; SOURCE-ENCODING: latin1\n",  // unknown encoding
             ";;; PIPES: WP\n;;; PIPE: WP\n",               // unknown directive
             ";;; PIPES: WP\n;;; EXPECT fr WP:\n",          // unknown language
             ";;; PIPES: WP\n;;; EXPECT en QQ:\n",          // unknown pipeline in a block
         }) {
        std::string error;
        EXPECT_FALSE(asm_cases::ParseCase(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AsmCaseFile, UpdateMergesPipelinesWithTheSameText)
{
    // In en, WP and AP print the same text and NW another, so en gets two blocks. In ja, all three
    // print "c", which becomes one "*" block.
    Outputs outputs = {{{"en", "WP"}, "a"}, {{"en", "NW"}, "b"}, {{"en", "AP"}, "a"},
                       {{"ja", "WP"}, "c"}, {{"ja", "NW"}, "c"}, {{"ja", "AP"}, "c"}};
    CaseFile c = Parse(";;; PIPES: WP NW AP\n X\n");
    c.expectations = asm_cases::BlocksFor(c.pipelines, outputs);
    EXPECT_EQ(asm_cases::FormatCase(c),
              ";;; PIPES: WP NW AP\n X\n"
              ";;; EXPECT en WP AP:\na\n"
              ";;; EXPECT en NW:\nb\n"
              ";;; EXPECT ja *:\nc\n");
    // Blocks built from a set of outputs pass Check against those same outputs.
    EXPECT_TRUE(asm_cases::Check(c, outputs).empty());
}

TEST(AsmCaseFile, EachPipelineAndLanguageNeedsExactlyOneMatchingBlock)
{
    const Outputs outputs = {{{"en", "WP"}, "a"}, {{"ja", "WP"}, "b"}};
    const struct {
        const char* blocks;
        const char* problem;  // the start of the one problem reported
    } cases[] = {
        {";;; EXPECT en WP:\na\n", "ja WP: 0 EXPECT blocks match"},
        {";;; EXPECT en WP:\na\n;;; EXPECT en *:\na\n;;; EXPECT ja WP:\nb\n", "en WP: 2 EXPECT blocks match"},
        {";;; EXPECT en WP NW:\na\n;;; EXPECT ja *:\nb\n", "line 2: the block names NW, which the case does not run"},
        {";;; EXPECT en WP:\nx\n;;; EXPECT ja *:\nb\n", "en WP: the console text differs"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.blocks);
        const auto problems = asm_cases::Check(Parse(std::string(";;; PIPES: WP\n") + t.blocks), outputs);
        ASSERT_EQ(problems.size(), 1u);
        // rfind with position 0 tests that the problem starts with the expected text.
        EXPECT_EQ(problems[0].rfind(t.problem, 0), 0u) << problems[0];
    }
}

TEST(AsmCaseFile, DiffShowsLinesAndTheirEnds)
{
    // The trailing blank of "b " shows before its '|', and the tie in common length puts the "-"
    // line before the "+" line.
    EXPECT_EQ(asm_cases::LineDiff("a\nb \nc\n", "a\nb\nc\n"),
              "--- expected\n+++ actual\n  a|\n- b |\n+ b|\n  c|\n");
    EXPECT_NE(asm_cases::LineDiff("a\n", "a").find("does not)"), std::string::npos);
}

TEST(AsmCaseFile, SourceEncodings)
{
    EXPECT_EQ(asm_cases::EncodeSource("全", "cp932"), "\x91\x53");
    // The expected value is built with an explicit length of 4 because it holds a zero byte.
    EXPECT_EQ(asm_cases::EncodeSource("A", "utf-16le"), std::string("\xFF\xFE" "A\0", 4));
    EXPECT_EQ(asm_cases::EncodeSource("A", "utf-8-bom"), "\xEF\xBB\xBF" "A");
    EXPECT_EQ(asm_cases::EncodeSource("A", "utf-8"), "A");
    EXPECT_FALSE(asm_cases::EncodeSource("A", "latin1"));
}

}  // namespace
