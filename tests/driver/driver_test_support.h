#pragma once
// Helpers of the driver tests: a fresh set of the long-lived objects for each
// test, the driver's program-wide counters reset, fixed clocks, a temporary
// folder, and console capture.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "driver/banner.h"
#include "driver/dump_notices.h"
#include "driver/game.h"
#include "driver/main_menu.h"
#include "model/global_objects.h"
#include "platform/clocks.h"
#include "platform/console_sink.h"

namespace driver_test {

// A fresh temporary folder, removed with its contents.
class TempDir {
public:
    TempDir()
    {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane_driver_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(std::string_view name) const { return (dir_ / std::string(name)).string(); }
    const std::filesystem::path& Dir() const { return dir_; }

    std::string Write(std::string_view name, std::string_view bytes) const
    {
        const std::string path = Path(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Read(std::string_view name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path dir_;
};

// Fresh objects that the global pointers lead to while they live.
struct FreshObjects {
    TBasicData basic;
    TMsgList msgs;
    TModeIndex mode;
    TMoziCode mozi;
    TSessionData session;
    TCorrectScode checker;
    TLabelSpace labels;
};

// Every test starts from the state of a fresh program: fresh objects, the
// program-wide counters of banner, prompt and dump notices at 0, English,
// and clocks that stand still unless a test moves them.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        objects_ = std::make_unique<FreshObjects>();
        ResetBannerCountForTests();
        ResetMenuPromptCountForTests();
        ResetDumpNoticeCountsForTests();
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

    std::unique_ptr<FreshObjects> objects_;
    TGame game_;
    std::int64_t now_ns_ = 0;
};

}  // namespace driver_test
