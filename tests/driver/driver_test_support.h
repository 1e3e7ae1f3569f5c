#pragma once
// Helpers of the driver tests: a fresh set of the long-lived objects for each
// test, the driver's program-wide counters and what the last read of the
// settings found reset, fixed clocks, a temporary folder, and console
// capture.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "driver/banner.h"
#include "driver/dump_notices.h"
#include "driver/game.h"
#include "driver/main_menu.h"
#include "driver/settings_file.h"
#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "model/basic_data.h"
#include "model/session_data.h"
#include "platform/clocks.h"
#include "platform/console_sink.h"
#include "support/fresh_system.h"
#include "support/temp_dir.h"
#include "support/text_count.h"

namespace driver_test {

using test_support::FreshSystem;
using test_support::TempDir;

// Every test starts from the state of a fresh program: fresh objects, the
// program-wide counters of banner, prompt and dump notices at 0, no read of
// the settings made, English, and clocks that stand still unless a test
// moves them.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        objects_ = std::make_unique<FreshSystem>();
        ResetBannerCountForTests();
        ResetMenuPromptCountForTests();
        ResetDumpNoticeCountsForTests();
        ResetSettingsReadForTests();
        pSessionData->LangIndex = 1;
        pSessionData->ModeStr = "WP";
        game_.SetLang(1);
        platform::SetCountersForTests([this] { return now_ns_; });
        pTimeVcl->SetTimeFuncInt(0);
        pComet2->LangIndex = 1;
    }
    void TearDown() override
    {
        platform::SetCountersForTests({});
        objects_.reset();
    }

    std::unique_ptr<FreshSystem> objects_;
    TGame game_;
    std::int64_t now_ns_ = 0;
};

// A driver test whose settings file lies in a temporary folder and whose
// console text is captured.
class CapturedDriverTest : public DriverTest {
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        pBasicData->IniFile = dir_.Path("orvane.ini");
    }
    // How often the text occurs in what was printed.
    int Count(const std::string& text) { return test_support::CountOf(out_.Text(), text); }

    TempDir dir_;
    platform::ScopedConsoleCapture out_;
};

}  // namespace driver_test
