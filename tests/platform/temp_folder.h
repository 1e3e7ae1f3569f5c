#pragma once
// The fixture of the file and process tests (in more than one file, so one
// class for all of them): a fresh temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

class TempFolder : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return temp_.Path(name); }
    test_support::TempDir temp_;
};

using Files = TempFolder;
