#pragma once
// Fixture of the constants tests: fresh long-lived objects that the global
// pointers lead to, a console capture, and helpers to run one text through
// the narrow and the wide members side by side.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace constants_test {

inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }
inline std::u16string W(std::string_view utf8) { return platform::Utf8ToUtf16Lenient(utf8); }
inline std::string A(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

// The four record pipelines, for tables with a column per pipeline.
struct PipeColumn {
    const char* name;
    findings::Pipeline pipe;
};
inline constexpr PipeColumn kRecordPipes[] = {
    {"NA", findings::kNA}, {"AP", findings::kAP}, {"NW", findings::kNW}, {"WP", findings::kWP}};

class ConstantsTest : public ::testing::Test {
protected:
    TBasicData basic_;
    TMsgList msgs_;
    TSessionData session_;
    TCorrectScode checker_;
    platform::ScopedConsoleCapture capture_;

    void SetUp() override { Lang(1); }

    void Lang(int lang)
    {
        basic_.LangIndex = lang;
        session_.LangIndex = lang;
        checker_.LangIndex = lang;
    }

    line_access::Ctx Ctx() { return {basic_, checker_}; }

    // Counters and messages back to nothing.
    void Reset()
    {
        checker_.ResetMsgCounts();
        basic_.ResetMsgCounts();
        msgs_.ClearMsgList();
        capture_.Clear();
    }

    std::string Out() { return capture_.Text(); }

    // The record lines of a filed message, up to the first empty one, in UTF-8.
    std::vector<std::string> RecLines(std::size_t k) const
    {
        std::vector<std::string> out;
        for (const auto& l : msgs_.MsgListW.at(k).MsgLines) {
            if (l.empty()) break;
            out.push_back(U8(l));
        }
        return out;
    }
};

}  // namespace constants_test
