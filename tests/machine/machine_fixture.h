#pragma once
// A fresh machine and timer for each test, programs written as machine words, the
// console captured, the clocks fixed (so every run time reads the same) and
// the reserved size set.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/reserved_size.h"
#include "model/basic_data.h"
#include "platform/clocks.h"
#include "platform/console_sink.h"
#include "support/text_count.h"

namespace machine_test {

// Instruction words.
constexpr int Word(int op, int r = 0, int x = 0) { return (op << 8) | (r << 4) | x; }

enum Runner { kNW, kNA, kNH };
inline const char* RunnerName(Runner r) { return r == kNW ? "Run3NW" : r == kNA ? "Run3NA" : "Run3"; }

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetCountersForTests([] { return std::int64_t{1'000'000}; });
        pTimeVcl->SetTimeFuncInt(0);
        m = std::make_unique<Tcomet2>();
        m->LangIndex = 1;
        SetReservedMrySize(1000);
    }
    void TearDown() override {
        SetReservedMrySize(0);
        platform::SetCountersForTests({});
    }

    // Writes words from an address on.
    void Load(int at, std::initializer_list<int> words) {
        for (int w : words) m->Memory[at++] = w;
    }
    void Load(int at, const std::vector<int>& words) {
        for (int w : words) m->Memory[at++] = w;
    }

    int Run(Runner runner) {
        switch (runner) {
        case kNW: return m->Run3NW();
        case kNA: return m->Run3NA();
        default: return m->Run3();
        }
    }
    // Runs and returns what the run printed.
    std::string RunText(Runner runner, int* result = nullptr) {
        platform::ScopedConsoleCapture capture;
        const int rc = Run(runner);
        if (result != nullptr) *result = rc;
        return capture.Text();
    }

    TBasicData basic_;  // holds the reserved size
    TTimeVcl timer_;    // takes the run stamps
    std::unique_ptr<Tcomet2> m;
};

// The start text and the end of a normal run, English, with the fixed clock.
inline const std::string kStartE = "The comet2 starts running, please wait for a moment ...,\n";
inline const std::string kEndE = "and it has come to an end of the program\nin 1 micro second or less. ";
inline const std::string kStartJ = "\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 ";
inline const std::string kEndJ = "--> 終了\n1 micro second or less 実行時間 ";

using test_support::CountOf;

}  // namespace machine_test
