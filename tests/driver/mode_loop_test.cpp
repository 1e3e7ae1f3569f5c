// The mode-loop engine on fake menus and steps: how a cycle ends, where the
// chain stops, what the top of the next cycle reports, and the link, success
// and run path.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "driver/dump_notices.h"
#include "driver/mode_loop.h"
#include "driver_test_support.h"
#include "platform/console_input.h"

namespace {

using driver_test::DriverTest;

// The fake clock `now_ns_` counts nanoseconds, so one `kMs` moves it by 1 ms, which the time lines
// print as 1.0.
constexpr std::int64_t kMs = 1'000'000;

// Printed once a cycle has counted one error. The tests find it right after the time line, or
// right before it where `summary_before_time_line` is set.
constexpr const char* kOneErrorSummary =
    "\n\nThere is 1 error to be corrected. \n\nCorrect the codes and assemble them again.\n";

// The lambdas built here capture `this`, so they share `log_`, `script_`, `programs_` and
// `failing_dumps_` with the test body; `log_` records the order in which the loop calls them.
class ModeLoopTest : public DriverTest {
protected:
    // The menu answers one script entry per cycle and stamps the read start
    // like a reader, 1 ms before the assembly starts.
    void Script(std::vector<std::function<int()>> entries)
    {
        // Replaces any entries left over, so each case of a looping test starts with its own
        // script.
        script_.assign(entries.begin(), entries.end());
    }
    static std::function<int()> Answer(int result)
    {
        // An entry with no side effect: the menu simply reports `result` to the loop.
        return [result] { return result; };
    }

    ModeLoop Loop()
    {
        ModeLoop m;
        m.name = "fake";
        // Each call logs "menu", stamps the read start and then moves the clock 1 ms, so the read
        // part of each time line is 1.0 whatever the steps do.
        m.menu = [this](TGame&, std::string&) {
            log_.push_back("menu");
            pTimeVcl->ReadFileStart();
            now_ns_ += 1 * kMs;
            // An empty script answers `kMenuExit`, so every test ends even when its entries run
            // out; exit still logs "menu" first.
            if (script_.empty()) {
                return kMenuExit;
            }
            // Each cycle uses up exactly one entry, in the order given to `Script`.
            auto entry = script_.front();
            script_.pop_front();
            return entry();
        };
        // `programs_` is read when the loop asks, so a test may set it just before `RunModeLoop`.
        m.program_count = [this] { return programs_; };
        m.clear_records = [this] { log_.push_back("clear"); };
        m.clean_up = [this] { log_.push_back("clean_up"); };
        m.leave = [this] { log_.push_back("leave"); };
        m.run = [this](TGame&) {
            log_.push_back("run");
            return 0;
        };
        // Logs the file name the loop chose, which tests expect as `aaAssembledRegMry.txt` after
        // linking and `aaResultantRegMry.txt` after the run.
        m.dump = [this](const std::string& file, const loader::DumpWritten& written) {
            log_.push_back("dump " + file);
            return FakeDump(file, written);
        };
        return m;
    }

    // A step that logs itself, moves the clock by 2 ms, counts in the
    // checker and returns `result`.
    FileStep Step(std::string name, int result = 0, int errors = 0, int warnings = 0)
    {
        // Captures the arguments by value, so the step stays usable after `Step` returns.
        return [this, name, result, errors, warnings](TGame&) {
            log_.push_back(name);
            now_ns_ += 2 * kMs;
            // The counts go straight into the checker's totals, which the loop tests at
            // `kStopErrors` steps and sums up at the top of the next cycle.
            pCorrectScode->ErrorKazu += errors;
            pCorrectScode->WarningKazu += warnings;
            return result;
        };
    }

    // A dump that is written, or one of `failing_dumps_` that is not: the
    // writer's report then starts a line of its own.
    int FakeDump(const std::string& file, const loader::DumpWritten& written)
    {
        // With `failing_dumps_` at 2, the first two dump calls fail; in one clean cycle those are
        // both the assembled and the resultant dump.
        if (failing_dumps_ > 0) {
            --failing_dumps_;
            platform::OutA() << "\n" << file << " does not open." << platform::endl;
            return 1;
        }
        // `written` is called only for a dump that succeeds, so any saved note the loop attaches
        // to it cannot appear for a failure.
        written();
        return 0;
    }

    int failing_dumps_ = 0;
    std::deque<std::function<int()>> script_;
    std::vector<std::string> log_;
    int programs_ = 0;
    platform::ScopedConsoleCapture out_;
};

TEST_F(ModeLoopTest, MenuResultsEndOrRepeatTheCycle)
{
    struct Case {
        int menu_result;
        int loop_result;
    };
    // Traced: 50 and 1 each go back to the menu; then exit gives 0, a mode change is handed back
    // as the loop's result, and -1 or an unknown 8889 also end with 0.
    const Case cases[] = {{kMenuExit, 0}, {kMenuModeChanged, kMenuModeChanged}, {-1, 0}, {8889, 0}};
    for (const Case& c : cases) {
        log_.clear();
        Script({Answer(50), Answer(1), Answer(c.menu_result)});
        ModeLoop m = Loop();
        // This step must never appear in the log, as no answer here is `kMenuFileRead`.
        m.chain = {WholeFileStep("step", Step("step"), kStopNever)};
        EXPECT_EQ(RunModeLoop(game_, m), c.loop_result) << c.menu_result;
        // Actions (50) and unreadable files (1) go back to the menu without
        // running the chain; leaving cleans up once.
        EXPECT_EQ(log_, (std::vector<std::string>{"clear", "menu", "clear", "menu", "clear", "menu", "leave"}));
    }
}

TEST_F(ModeLoopTest, ErrorsStopTheChainAndAreReportedAtTheNextTop)
{
    Script({Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    // Errors are tested only when a `kStopErrors` step finishes, so the error from "faulty" stops
    // the chain after "tested" has run, and "later" never runs.
    m.chain = {
        WholeFileStep("clean", Step("clean"), kStopErrors),
        WholeFileStep("faulty", Step("faulty", 0, 1), kStopNever),  // counted, not yet tested
        WholeFileStep("tested", Step("tested"), kStopErrors),
        WholeFileStep("later", Step("later"), kStopErrors),
    };
    EXPECT_EQ(RunModeLoop(game_, m), 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"clear", "menu", "clean", "faulty", "tested", "clear", "menu", "leave"}));
    // Read 1 ms, assembly 6 ms (three steps), then the summary.
    const std::string text = out_.Text();
    // Traced: the three steps that ran move the clock 2 ms each, giving 6.0; the one counted error
    // gives the singular summary.
    const std::string expected_tail =
        "(1.0, 6.0) msec =(ReadFile, Assemble)Time QPC  \n" + std::string(kOneErrorSummary);
    ASSERT_NE(text.find(expected_tail), std::string::npos) << text;
    EXPECT_EQ(text.find("Successfully"), std::string::npos);
    // The counters start from 0 again in the next cycle.
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

TEST_F(ModeLoopTest, ResultRulesStopSilentlyWithoutErrors)
{
    struct Case {
        int result;
        unsigned stop;
        bool stops;
    };
    // Traced: -1 stops under `kStopNegative` but 1 does not; 1 stops under `kStopPositive` but -1
    // does not; 5 stops under `kStopNonZero`; -5 never stops under `kStopNever`.
    const Case cases[] = {
        {-1, kStopNegative, true},  {1, kStopNegative, false}, {1, kStopPositive, true},
        {-1, kStopPositive, false}, {5, kStopNonZero, true},   {-5, kStopNever, false},
    };
    for (const Case& c : cases) {
        log_.clear();
        out_.Clear();
        Script({Answer(kMenuFileRead)});
        ModeLoop m = Loop();
        m.chain = {WholeFileStep("s", Step("s", c.result), c.stop), WholeFileStep("next", Step("next"), kStopNever)};
        RunModeLoop(game_, m);
        const bool next_ran = std::find(log_.begin(), log_.end(), "next") != log_.end();
        EXPECT_EQ(next_ran, !c.stops) << c.result << " " << c.stop;
        // A stop caused by a result alone is silent: no error summary appears without counted
        // errors.
        EXPECT_EQ(out_.Text().find("error"), std::string::npos);  // no summary without errors
    }
}

TEST_F(ModeLoopTest, PerProgramStepsRunOnEveryProgramBeforeTheirTest)
{
    // Traced with three programs: the step sees indices 0, 1 and 2 even though index 0 adds an
    // error, so errors are tested only after the last program. The -1 results are ignored, yet the
    // error still keeps "after" from running.
    programs_ = 3;
    std::vector<int> seen;
    Script({Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    m.chain = {
        PerProgramStep("each",
                       [&seen](TGame&, int i) {
                           seen.push_back(i);
                           pCorrectScode->ErrorKazu += (i == 0 ? 1 : 0);
                           return -1;  // per-program results are not tested
                       },
                       kStopErrors),
        WholeFileStep("after", Step("after"), kStopNever),
    };
    RunModeLoop(game_, m);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::find(log_.begin(), log_.end(), "after"), log_.end());
}

TEST_F(ModeLoopTest, FiledMessagesAreReprintedOnlyWhereTheModeSaysSo)
{
    for (bool reprint : {true, false}) {
        out_.Clear();
        // The entry files a message as a reader would, before the assembly starts.
        Script({[] {
                    MsgRecW rec;
                    rec.MsgLines[0] = u"Error : line 3: filed";
                    pMsgList->MsgListW.push_back(rec);
                    return kMenuFileRead;
                }});
        ModeLoop m = Loop();
        m.reprint_messages = reprint;
        m.chain = {WholeFileStep("faulty", Step("faulty", 0, 1), kStopErrors)};
        RunModeLoop(game_, m);
        const std::string text = out_.Text();
        const auto filed = text.find("Error : line 3: filed\n");
        EXPECT_EQ(filed != std::string::npos, reprint) << text;
        if (reprint) {
            // A reprinted message comes ahead of the time line.
            EXPECT_LT(filed, text.find("msec =(ReadFile, Assemble)Time"));
        }
        // Keeps the filed message from reaching the next case.
        pMsgList->ClearMsgList();
    }
}

TEST_F(ModeLoopTest, CharTableOrderPutsTheSummaryBeforeTheNarrowTimeLine)
{
    Script({Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    m.summary_before_time_line = true;
    m.time_lines = TimeLines::kNarrow;
    m.chain = {WholeFileStep("faulty", Step("faulty", 0, 1), kStopErrors)};
    RunModeLoop(game_, m);
    // The narrow line has one space after "Time" and no QPC mark; 2.0 is the single step.
    const std::string expected =
        std::string(kOneErrorSummary) + "(1.0, 2.0) msec =(ReadFile, Assemble)Time \n";
    EXPECT_NE(out_.Text().find(expected), std::string::npos) << out_.Text();
}

TEST_F(ModeLoopTest, CleanAssemblyWithWarningsAsksBeforeRunning)
{
    // "1" goes on with the run; "2" declines it.
    for (const char* answer : {"1\n", "2\n"}) {
        log_.clear();
        out_.Clear();
        platform::ScopedConsoleInput in(answer);
        Script({Answer(kMenuFileRead)});
        ModeLoop m = Loop();
        m.go_on_prompt = true;
        m.chain = {WholeFileStep("warns", Step("warns", 0, 0, 2), kStopErrors)};
        m.link = Step("link");
        EXPECT_EQ(RunModeLoop(game_, m), 0);
        const bool runs = std::string(answer) == "1\n";
        // The assembled dump is written before the question, so it happens for either answer; only
        // the run and the resultant dump depend on it, and clean-up follows both.
        std::vector<std::string> expected{"clear", "menu", "warns", "link", "dump aaAssembledRegMry.txt"};
        if (runs) {
            expected.insert(expected.end(), {"run", "dump aaResultantRegMry.txt"});
        }
        expected.insert(expected.end(), {"clean_up", "clear", "menu", "leave"});
        EXPECT_EQ(log_, expected);

        const std::string text = out_.Text();
        // Traced: 1 ms read, 2 ms for "warns", 2 ms for the link.
        const std::string success =
            "2 warnings: \n"
            "(1.0, 2.0, 2.0) msec =(ReadFile, Assemble, Link)Time  QPC \n"
            "Successfully Assembled! ---> aaAssembledRegMry.txt \n"
            "\n\n\nMenu:\n1.  Go on this execution. ";
        EXPECT_NE(text.find(success), std::string::npos) << text;
        EXPECT_EQ(text.find("---> aaResultantRegMry.txt \n") != std::string::npos, runs);
    }
}

TEST_F(ModeLoopTest, WithoutTheGoOnPromptWarningsRunAtOnce)
{
    // "2" would decline if asked, so a "run" entry in the log shows that no question was put.
    platform::ScopedConsoleInput in("2\n");
    Script({Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    m.go_on_prompt = false;
    m.chain = {WholeFileStep("warns", Step("warns", 0, 0, 1), kStopErrors)};
    RunModeLoop(game_, m);
    EXPECT_NE(std::find(log_.begin(), log_.end(), "run"), log_.end());
    EXPECT_EQ(out_.Text().find("Go on this execution"), std::string::npos);
}

TEST_F(ModeLoopTest, FailedLinkNeverReportsSuccess)
{
    struct Case {
        LinkStop policy;
        int link_result;
        int link_errors;
        bool time_line;
        bool clean_up;
    };
    // `kBeforeTimeLine` stops with neither a time line nor clean-up; `kAfterTimeLineAndCleanUp`
    // prints the link time line and cleans up. Either way there is no run and no success line, and
    // the error summary appears only when the link counted errors.
    const Case cases[] = {
        {LinkStop::kBeforeTimeLine, -1, 0, false, false},
        {LinkStop::kBeforeTimeLine, 0, 1, false, false},
        {LinkStop::kAfterTimeLineAndCleanUp, -2, 0, true, true},
        {LinkStop::kAfterTimeLineAndCleanUp, 0, 1, true, true},  // errors with a clean-looking result
    };
    for (const Case& c : cases) {
        log_.clear();
        out_.Clear();
        Script({Answer(kMenuFileRead)});
        ModeLoop m = Loop();
        m.chain = {WholeFileStep("ok", Step("ok"), kStopErrors)};
        m.link = Step("link", c.link_result, c.link_errors);
        m.link_stop = c.policy;
        RunModeLoop(game_, m);
        const std::string text = out_.Text();
        EXPECT_EQ(text.find("Successfully Assembled!"), std::string::npos) << text;
        EXPECT_EQ(text.find("Link)Time") != std::string::npos, c.time_line) << text;
        EXPECT_EQ(std::find(log_.begin(), log_.end(), "clean_up") != log_.end(), c.clean_up);
        EXPECT_EQ(std::find(log_.begin(), log_.end(), "run"), log_.end());
        EXPECT_EQ(text.find("There is 1 error") != std::string::npos, c.link_errors > 0) << text;
    }
}

TEST_F(ModeLoopTest, JapaneseSuccessAndDumpNotices)
{
    // Setting all three indexes to 0 selects the Japanese texts expected below.
    pSessionData->LangIndex = 0;
    pModeIndex->LangIndex = 0;
    pBasicData->LangIndex = 0;
    // Two clean cycles: the first shows both saved notes and the second only the file names.
    Script({Answer(kMenuFileRead), Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    m.chain = {WholeFileStep("ok", Step("ok"), kStopErrors)};
    RunModeLoop(game_, m);
    const std::string text = out_.Text();
    const std::string first =
        "アセンブル成功 ---> aaAssembledRegMry.txt \nアセンブルされたメモリの全容が保存してあります。"
        "---> aaResultantRegMry.txt \n実行後のメモリの全容が保存してあります。";
    const auto at = text.find(first);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string second = "アセンブル成功 ---> aaAssembledRegMry.txt ---> aaResultantRegMry.txt ";
    EXPECT_NE(text.find(second, at + first.size()), std::string::npos) << text;
    // The loop hands the language on to `pComet2` as well.
    EXPECT_EQ(pComet2->LangIndex, 0);
}

TEST_F(ModeLoopTest, ADumpNotWrittenIsNeverAnnouncedAsSaved)
{
    // Three clean assemblies: both dumps fail in the first; the second
    // saves them and shows the Japanese notes, which a failure did not use
    // up; the third shows only the file names. English is as ever.
    const std::vector<std::string> japanese{
        "アセンブル成功 ---> aaAssembledRegMry.txt \naaAssembledRegMry.txt does not open.\n"
        "---> aaResultantRegMry.txt \naaResultantRegMry.txt does not open.\n",
        "アセンブル成功 ---> aaAssembledRegMry.txt \nアセンブルされたメモリの全容が保存してあります。"
        "---> aaResultantRegMry.txt \n実行後のメモリの全容が保存してあります。",
        "アセンブル成功 ---> aaAssembledRegMry.txt ---> aaResultantRegMry.txt ",
    };
    const std::vector<std::string> english{
        "Successfully Assembled! ---> aaAssembledRegMry.txt \naaAssembledRegMry.txt does not open.\n"
        "---> aaResultantRegMry.txt \naaResultantRegMry.txt does not open.\n",
        "Successfully Assembled! ---> aaAssembledRegMry.txt \n---> aaResultantRegMry.txt \n",
        "Successfully Assembled! ---> aaAssembledRegMry.txt \n---> aaResultantRegMry.txt \n",
    };
    for (const int lang : {0, 1}) {
        out_.Clear();
        // Each language starts with the notes unused, so the first language cannot use them up for
        // the second.
        ResetDumpNoticeCountsForTests();
        pSessionData->LangIndex = lang;
        pModeIndex->LangIndex = lang;
        pBasicData->LangIndex = lang;
        Script({Answer(kMenuFileRead), Answer(kMenuFileRead), Answer(kMenuFileRead)});
        failing_dumps_ = 2;
        ModeLoop m = Loop();
        m.chain = {WholeFileStep("ok", Step("ok"), kStopErrors)};
        RunModeLoop(game_, m);
        const std::string text = out_.Text();
        std::size_t at = 0;
        // Each cycle's text is searched from the end of the previous one, so the order of the
        // three cycles is checked too.
        for (const std::string& cycle : lang == 0 ? japanese : english) {
            at = text.find(cycle, at);
            ASSERT_NE(at, std::string::npos) << "lang " << lang << ": " << cycle << "\nin:\n" << text;
            at += cycle.size();
        }
        // After the third cycle no saved note may appear again.
        EXPECT_EQ(text.find("保存してあります", at), std::string::npos) << text;
    }
}

TEST_F(ModeLoopTest, AModeWithoutADumpWriterAnnouncesNoDump)
{
    Script({Answer(kMenuFileRead)});
    ModeLoop m = Loop();
    // With no dump writer the run still happens, but no arrow or file name is printed.
    m.dump = {};
    m.chain = {WholeFileStep("ok", Step("ok"), kStopErrors)};
    RunModeLoop(game_, m);
    EXPECT_NE(std::find(log_.begin(), log_.end(), "run"), log_.end());
    const std::string text = out_.Text();
    EXPECT_NE(text.find("Successfully Assembled! "), std::string::npos) << text;
    EXPECT_EQ(text.find("--->"), std::string::npos) << text;
}

TEST_F(ModeLoopTest, LanguageSwitchedInTheMenuReachesTheNextSummary)
{
    // The language changes only inside the menu, after the cycle has begun; the summary for 2
    // errors must already follow it.
    Script({[] {
        pSessionData->LangIndex = 0;
        return kMenuFileRead;
    }});
    ModeLoop m = Loop();
    m.chain = {WholeFileStep("faulty", Step("faulty", 0, 2), kStopErrors)};
    RunModeLoop(game_, m);
    EXPECT_NE(out_.Text().find("\n\n 2 個の エラー があるので修正が必要です。 \n"), std::string::npos) << out_.Text();
    EXPECT_EQ(pBasicData->LangIndex, 0);
    EXPECT_EQ(pCorrectScode->LangIndex, 0);
}

TEST_F(ModeLoopTest, EachCycleStartsFromTheLastSourceFileAndTheBasicEditor)
{
    // The source file name and the editor come from the last source file and the basic data; the
    // session's own index 7 is overwritten with 2, and that editor's path is copied into the
    // session.
    pSessionData->LastSrcFile = "src/prog.txt";
    pBasicData->TextEditorIndex = 2;
    pBasicData->TextEditorPath[2] = "/usr/bin/ed";
    pSessionData->TextEditorIndex = 7;
    std::string seen;
    Script({[&seen] {
        seen = pBasicData->SrcFilename;
        return kMenuExit;
    }});
    RunModeLoop(game_, Loop());
    EXPECT_EQ(seen, "src/prog.txt");
    EXPECT_EQ(pSessionData->TextEditorIndex, 2);
    EXPECT_EQ(pSessionData->TextEditorPathStr[2], "/usr/bin/ed");
}

}  // namespace
