#pragma once
// How the tests of full and nearly full volumes write a file and show what
// it holds (Linux): a dump's way of writing, a long text as its runs of one
// byte, and the new files a writer left behind.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace full_volume {

// The names in a folder that a writer left behind: hidden new files.
inline std::set<std::string> HiddenNames(const std::string& folder)
{
    std::set<std::string> hidden;
    for (const std::string& name : test_support::FolderNames(folder)) {
        if (name.front() == '.') hidden.insert(name);
    }
    return hidden;
}

// A long text as its runs of one byte ("65536 n + 18464 o"): a failure
// shows the mix, not the bytes.
inline std::string Runs(const std::optional<std::string>& read)
{
    if (!read) return "(no file)";
    const std::string& text = *read;
    std::string runs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of(text[at], at), text.size());
        runs += (runs.empty() ? "" : " + ") + std::to_string(end - at) + " " + text[at];
        at = end;
    }
    return runs;
}

// A dump's way of writing: the whole text in one Write, committed, and on
// a failure a file left changed cleaned up (RemoveCutShort), as the dump
// writer does; `left` gets what is left then. True when saved.
inline bool WrittenAsADump(const std::string& name, const std::string& text, std::string& reason,
                           platform::Left* left = nullptr)
{
    platform::ReplacingFile file(name);
    file.Write(text);
    const bool saved = file.Commit();
    const platform::Left cleaned = saved ? platform::Left{} : file.RemoveCutShort();
    if (left != nullptr) *left = cleaned;
    reason = file.Reason();
    return saved;
}

}  // namespace full_volume
