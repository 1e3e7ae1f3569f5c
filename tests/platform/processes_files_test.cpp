/*
 * Checks the file layer inside the fixture's temporary folder: typed backslashes act as folder
 * separators when writing and reading, RemoveFile deletes only an existing plain file, and
 * ListFolder returns sorted entries with sizes and folder marks, or nullopt for a missing folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "temp_folder.h"

using namespace platform;
namespace fs = std::filesystem;

TEST_F(Files, BackslashesAreFolderSeparators)
{
    EXPECT_EQ(ToNativePath("src\\pn1000.txt"), "src/pn1000.txt");
    EXPECT_EQ(ToNativePath("src\\\\pn1000"), "src//pn1000");
    fs::create_directory(temp_.Dir() / "src");
    ASSERT_TRUE(WriteWholeFile(Path("src") + "\\pn1000.txt", "DATA"));
    EXPECT_EQ(ReadWholeFile(Path("src") + "\\\\pn1000.txt"), "DATA");
    EXPECT_TRUE(IsReadableRegularFile(Path("src/pn1000.txt")));
}

TEST_F(Files, RemoveFile)
{
    ASSERT_TRUE(WriteWholeFile(Path("orvane.ini"), "[Mode]\n"));
    EXPECT_TRUE(RemoveFile(Path("orvane.ini")));
    EXPECT_FALSE(fs::exists(Path("orvane.ini")));
    EXPECT_FALSE(RemoveFile(Path("orvane.ini")));
    // A folder is refused, not removed.
    EXPECT_FALSE(RemoveFile(temp_.Dir().string()));
}

TEST_F(Files, ListFolderSortsEntriesAndMarksFolders)
{
    ASSERT_TRUE(WriteWholeFile(Path("b.txt"), "12345"));
    ASSERT_TRUE(WriteWholeFile(Path("A.asm"), ""));
    fs::create_directory(temp_.Dir() / "sub");
    const auto entries = ListFolder(temp_.Dir().string());
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    // Both a byte-wise and a case-blind sort put "A.asm" before "b.txt".
    EXPECT_EQ((*entries)[0].name, "A.asm");
    EXPECT_EQ((*entries)[1].name, "b.txt");
    EXPECT_EQ((*entries)[1].size, 5u);
    EXPECT_FALSE((*entries)[1].is_folder);
    EXPECT_GT((*entries)[1].modified, 0);
    EXPECT_EQ((*entries)[2].name, "sub");
    EXPECT_TRUE((*entries)[2].is_folder);
    EXPECT_EQ(ListFolder(Path("missing")), std::nullopt);
    EXPECT_EQ(CurrentDirectory(), fs::current_path().string());
}
