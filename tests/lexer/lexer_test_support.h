#pragma once
// Helpers of the line-analysis tests: fresh long-lived objects that the
// global pointers lead to while a test runs, lines and programs built from
// UTF-8 texts, and the console captured.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "model/src_data.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/record_pipes.h"

namespace lexer_test {

using test_support::kRecordPipes;
using test_support::RecordPipe;
using test_support::WithAccess;

inline std::u16string W(std::string_view utf8) { return platform::Utf8ToUtf16Lenient(utf8); }
inline std::string U8(std::u16string_view utf16) { return platform::Utf16ToUtf8(utf16); }
// CP932 bytes of a UTF-8 text.
inline std::string A(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

// An English checker and basic data unless a test says otherwise.
class LexerTest : public ::testing::Test {
protected:
    LexerTest()
    {
        basic.LangIndex = 1;
        cs.LangIndex = 1;
        session.LangIndex = 1;
    }

    void Lang(int lang)
    {
        basic.LangIndex = lang;
        cs.LangIndex = lang;
        session.LangIndex = lang;
    }

    // Wide lines whose raw and working texts are the given UTF-8 texts.
    void WideLines(std::initializer_list<std::string_view> texts)
    {
        for (std::string_view t : texts) {
            SrcDataW line(W(t));
            line.WorkText = line.RawText;
            basic.vecSrcW.push_back(std::move(line));
        }
    }
    void NarrowLines(std::initializer_list<std::string_view> texts)
    {
        for (std::string_view t : texts) {
            SrcDataA line(A(t));
            line.WorkText = line.RawText;
            basic.vecSrcA.push_back(std::move(line));
        }
    }
    void WideProgram(std::int32_t start, std::int32_t end)
    {
        PrgDataW p;
        p.StartLine = start;
        p.EndLine = end;
        basic.vecPrgW.push_back(p);
    }
    void NarrowProgram(std::int32_t start, std::int32_t end)
    {
        PrgDataA p;
        p.StartLine = start;
        p.EndLine = end;
        basic.vecPrgA.push_back(p);
    }

    SrcDataW& WLine(std::size_t j) { return basic.vecSrcW.at(j); }
    SrcDataA& ALine(std::size_t j) { return basic.vecSrcA.at(j); }

    const std::string& Out() { return capture.Text(); }
    void ClearOut()
    {
        capture.Clear();
        msgs.ClearMsgList();
    }
    std::string RecordLine(std::size_t rec, std::size_t line) const
    {
        return U8(msgs.MsgListW.at(rec).MsgLines.at(line));
    }

    TBasicData basic;
    TMsgList msgs;
    TSessionData session;
    TCorrectScode cs;
    line_access::Ctx ctx{basic, cs};
    test_support::PipeLines lines{ctx};  // the lines of any record pipeline, in UTF-8
    platform::ScopedConsoleCapture capture;
};

}  // namespace lexer_test
