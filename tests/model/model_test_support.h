#pragma once
// Helpers of the model tests: fixture paths, temporary files, and a fresh
// set of the long-lived objects that the global pointers lead to while a
// test runs.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "model/global_objects.h"

namespace model_test {

inline std::string Fixture(std::string_view name)
{
    return std::string(ORVANE_TEST_DATA_DIR) + "/model/fixtures/" + std::string(name);
}

// A file in a fresh temporary folder, removed with the folder.
class TempFile {
public:
    explicit TempFile(std::string_view bytes, std::string_view name = "source.txt")
    {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane_model_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / std::string(name)).string();
        std::ofstream out(path_, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
};

// Fresh objects that the global pointers lead to for the test's lifetime.
struct FreshObjects {
    TBasicData basic;
    TMsgList msgs;
    TModeIndex mode;
    TMoziCode mozi;
    TSessionData session;
    TCorrectScode checker;
    TLabelSpace labels;
};

inline std::unique_ptr<FreshObjects> MakeFreshObjects() { return std::make_unique<FreshObjects>(); }

}  // namespace model_test
