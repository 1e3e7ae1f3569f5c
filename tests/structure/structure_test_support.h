#pragma once
// Fixture of the structure tests: fresh long-lived objects that the global
// pointers lead to, a console capture, and records built as the earlier
// passes leave them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/msg_records.h"
#include "support/record_pipes.h"

namespace structure_test {

using test_support::kLinePipes;
using test_support::kRecordPipes;
using test_support::RecordPipe;
using test_support::WithAccess;
using test_support::WithLineAccess;

inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

class StructureTest : public ::testing::Test {
protected:
    TBasicData basic_;
    TMsgList msgs_;
    TSessionData session_;
    TCorrectScode checker_;
    line_access::Ctx ctx_{basic_, checker_};
    test_support::PipeLines lines_{ctx_};  // the lines of any record pipeline, in UTF-8
    platform::ScopedConsoleCapture capture_;

    void SetUp() override { Lang(1); }

    void Lang(int lang)
    {
        basic_.LangIndex = lang;
        session_.LangIndex = lang;
        checker_.LangIndex = lang;
    }

    // Wide lines whose raw and working texts are the given normalised texts.
    void Lines(const std::vector<std::u16string>& texts)
    {
        basic_.vecSrcW.clear();
        for (const auto& t : texts) {
            SrcDataW line(t);
            line.WorkText = t;
            basic_.vecSrcW.push_back(line);
        }
    }

    SrcDataW& Line(std::size_t i) { return basic_.vecSrcW.at(i); }

    // The lines (UTF-8) as the normalising pass leaves them, in the records
    // of a pipeline, with no program.
    void Lines(const RecordPipe& p, const std::vector<std::string>& texts) { lines_.Set(p, texts); }

    PrgDataW& AddPrg(std::int32_t start, std::int32_t end, std::u16string name = u"")
    {
        PrgDataW prg;
        prg.StartLine = start;
        prg.EndLine = end;
        prg.PrgName = std::move(name);
        basic_.vecPrgW.push_back(prg);
        return basic_.vecPrgW.back();
    }

    std::string Out() { return capture_.Text(); }
    void ClearOut() { capture_.Clear(); }

    int Errors() const { return session_.ErrorKazu + checker_.ErrorKazu + basic_.ErrorKazu; }

    // The record lines of a filed message, up to the first empty one, in UTF-8.
    std::vector<std::string> RecLines(std::size_t k) const { return test_support::RecordLines(msgs_, k); }
};

}  // namespace structure_test
