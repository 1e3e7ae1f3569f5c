#include "driver/source_file_choice.h"

#include <array>

#include "model/file_name_input.h"
#include "model/session_data.h"
#include "model/text_utils.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

using platform::OutA;

namespace {

constexpr std::size_t kFileNameLineLimit = 246;
constexpr std::array<const char*, 6> kExtTable = {"", ".txt", ".asl", ".asm", ".cas", ".casl"};

// Tells the user that no file was found, and gives the empty name.
std::string FileNotFound()
{
    if (pSessionData->LangIndex != 0) {
        OutA() << "The file is not found there. *";
        OutA().Flush();
    } else {
        OutA() << "ファイルが見つかりませんでした。" << platform::endl;
    }
    return std::string();
}

}  // namespace

std::string OpenableFileName(const std::string& name)
{
    std::string normalised;
    NormFilePathA(normalised, name);
    if (normalised.size() >= 2 && normalised.front() == '"' && normalised.back() == '"') {
        normalised = normalised.substr(1, normalised.size() - 2);
    }
    return normalised;
}

bool CanOpenFile(const std::string& name)
{
    const std::string openable = OpenableFileName(name);
    return !openable.empty() && platform::IsReadableRegularFile(openable);
}

std::optional<std::string> InputSrcFilename(UnreadableFile unreadable)
{
    platform::ConsoleInput& input = platform::Input();
    std::optional<std::string> line;
    if (input.SkipWhitespace()) {
        line = input.ReadLine(kFileNameLineLimit);
    }
    if (!line) {
        // The end key at a terminal (Ctrl+D) gives no name, and the user,
        // who has no other way out here, is told that no file is found; the
        // end of all input gives nothing.
        if (input.AtEnd()) {
            return std::nullopt;
        }
        return FileNotFound();
    }
    // Typed names are UTF-8 (on Windows also when redirected in the ANSI
    // code page), so the full-width blank is trimmed by that rule, at both
    // ends, before an ending is added.
    const std::string base = TrimZenFileNameA(platform::TypedFileName(*line));
    if (RefuseNameWithNul(base)) {
        return std::nullopt;
    }
    std::string unreadable_found;
    for (const char* ext : kExtTable) {
        // The name tested is the name returned: normalising it once more
        // could test another file than the one the reader then opens.
        const std::string candidate = OpenableFileName(base + ext);
        if (candidate.empty()) {
            continue;
        }
        platform::ReadProblem problem;
        if (platform::IsReadableRegularFile(candidate, problem)) {
            pSessionData->SetLastSrcFile(candidate);
            return candidate;
        }
        if (unreadable_found.empty() && !problem.missing) {
            unreadable_found = candidate;
        }
    }
    // "Not found" would be wrong for a file that is there, or that a folder
    // on the way hides: the reader says why it cannot be read.
    if (unreadable == UnreadableFile::kPassOn && !unreadable_found.empty()) {
        return unreadable_found;
    }
    return FileNotFound();
}
