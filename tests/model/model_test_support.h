#pragma once
// Helpers of the model tests: fixture paths, temporary files, and a fresh
// set of the long-lived objects that the global pointers lead to while a
// test runs.

#include <memory>
#include <string>
#include <string_view>

#include "support/fresh_objects.h"
#include "support/temp_dir.h"

namespace model_test {

inline std::string Fixture(std::string_view name)
{
    return std::string(ORVANE_TEST_DATA_DIR) + "/model/fixtures/" + std::string(name);
}

// A file in a fresh temporary folder, removed with the folder.
class TempFile {
public:
    explicit TempFile(std::string_view bytes, std::string_view name = "source.txt") : path_(dir_.Write(name, bytes)) {}
    const std::string& Path() const { return path_; }

private:
    test_support::TempDir dir_;
    std::string path_;
};

using test_support::FreshObjects;

inline std::unique_ptr<FreshObjects> MakeFreshObjects() { return std::make_unique<FreshObjects>(); }

}  // namespace model_test
