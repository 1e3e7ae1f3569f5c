/*
 * Prepares Windows programs to run under Wine for the end-to-end cases. It tells PE programs apart
 * by their headers, builds the UTF-8 locales and per-user Wine prefixes once, and spots a run in
 * which Wine never started. Each shared artefact is built in a folder made by mkdtemp and then
 * renamed into place, so a case running in parallel sees either all of it or nothing.
 * WineEnvironment caches its lines for the whole process, and WineHasLocales reads that cache.
 */
#include "e2e_wine.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "e2e_case.h"
#include "e2e_process.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Reads `count` bytes as a little-endian number, starting from the last byte; for example {0x4c,
// 0x01} with count 2 gives 0x014c.
std::uint32_t Little(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// One locale built with localedef into `folder`; false when it failed.
bool BuildLocale(const fs::path& folder, const std::string& source, const std::string& name)
{
    RunRequest request;
    // With -c, localedef writes the locale even after warnings, into folder/name.
    request.argv = {"localedef", "-c", "-i", source, "-f", "UTF-8", (folder / name).string()};
    request.env = {"PATH=" + EnvText("PATH")};
    request.working_dir = folder.string();
    request.stdin_path = "/dev/null";
    request.stdout_path = (folder / "localedef.out").string();
    request.stderr_path = request.stdout_path + ".err";
    request.timeout_seconds = 60;
    const RunResult result = RunProgram(request);
    // The exit status is not checked: the locale counts as built only when its LC_CTYPE file
    // exists.
    return result.started && !result.timed_out && fs::exists(folder / name / "LC_CTYPE");
}

// The locales folder, built once: into a folder of its own first and then
// renamed, so that cases started in parallel never see half of it. Empty
// when it cannot be built.
std::string LocalesFolder()
{
    std::string folder = EnvText("ORVANE_E2E_LOCALES");
    // The folder name carries the uid, so each user builds and owns a separate copy.
    if (folder.empty()) folder = (fs::temp_directory_path() / ("orvane-e2e-locales-" + std::to_string(::getuid()))).string();
    const auto built = [&] {
        std::error_code ignored;
        return fs::exists(fs::path(folder) / "ja_JP.UTF-8" / "LC_CTYPE", ignored);
    };
    // Readable by all: a case may run the program as another user.
    const auto readable = [&] {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec, ignored);
        return folder;
    };
    // Already built, by an earlier run or another case: only its permissions are set.
    if (built()) return readable();
    std::error_code ignored;
    fs::create_directories(fs::path(folder).parent_path(), ignored);
    std::string building = folder + ".XXXXXX";
    // mkdtemp replaces the XXXXXX in `building` in place; if it fails, there are no locales.
    if (::mkdtemp(building.data()) == nullptr) return "";
    if (BuildLocale(building, "C", "C.UTF-8") && BuildLocale(building, "ja_JP", "ja_JP.UTF-8")) {
        fs::remove(fs::path(building) / "localedef.out", ignored);
        fs::remove(fs::path(building) / "localedef.out.err", ignored);
        fs::rename(building, folder, ignored);  // fails when another case was faster
    }
    // After a successful rename `building` no longer exists; otherwise this removes a failed build
    // or the copy that lost the race.
    fs::remove_all(building, ignored);
    // Checked again, because the folder may have come from another case's rename.
    return built() ? readable() : "";
}

// Runs one of Wine's programs as `user` for the prefix `prefix`; empty when
// it ended with 0, else what it said.
std::string RunForPrefix(std::vector<std::string> argv, const std::string& prefix, uid_t user, gid_t group)
{
    RunRequest request;
    request.argv = std::move(argv);
    // HOME points at the prefix so that Wine leaves the real home alone, and the empty overrides
    // keep mscoree, mshtml and winemenubuilder from loading while the prefix is built.
    request.env = {"PATH=" + EnvText("PATH"), "HOME=" + prefix, "WINEPREFIX=" + prefix, "WINEDEBUG=-all",
                   "WINEDLLOVERRIDES=mscoree,mshtml=,winemenubuilder.exe="};
    request.working_dir = prefix;
    request.user = user;
    request.group = group;
    return RunPreparation(std::move(request), prefix, 180);
}

}  // namespace

std::string UserWinePrefix(uid_t user, gid_t group, std::string& why)
{
    std::string folder = EnvText("ORVANE_E2E_USER_WINEPREFIX");
    if (folder.empty()) folder = (fs::temp_directory_path() / ("orvane-e2e-wine-" + std::to_string(user))).string();
    const auto ready = [&] {
        struct stat facts {};
        // A prefix counts only when system.reg exists and is owned by `user`; one owned by anyone
        // else is built again.
        return ::stat((folder + "/system.reg").c_str(), &facts) == 0 && facts.st_uid == user;
    };
    if (ready()) return folder;
    std::error_code ignored;
    fs::create_directories(fs::path(folder).parent_path(), ignored);
    // One case builds it; the others, started with it, wait for it.
    const int lock = ::open((folder + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        why = "cannot lock " + folder + ".lock";
        if (lock >= 0) ::close(lock);
        return "";
    }
    // Checked again under the lock, because the case that held it may have built the prefix
    // meanwhile.
    if (!ready()) {
        // Built in a folder of its own, then renamed: a build cut short
        // leaves no prefix half made.
        std::string building = folder + ".XXXXXX";
        // The folder is handed to `user`, since wineboot runs as that user and must write into it.
        if (::mkdtemp(building.data()) == nullptr || ::chown(building.c_str(), user, group) != 0) {
            why = "cannot make a folder for the prefix beside " + folder;
        } else {
            std::string server = "/usr/lib/wine/wineserver64";
            if (::access(server.c_str(), X_OK) != 0) server = "/usr/lib/wine/wineserver";
            why = RunForPrefix({kWine64, "wineboot", "-i"}, building, user, group);
            // wineserver -w waits until the server ends, so the prefix is fully written before it
            // is renamed.
            if (why.empty()) why = RunForPrefix({server, "-w"}, building, user, group);
            if (why.empty()) fs::rename(building, folder, ignored);
        }
        fs::remove_all(building, ignored);
    }
    ::close(lock);  // and its lock
    // Only a prefix that exists and is owned by the user is returned; a rename lost to no one
    // still leaves `why` empty, so a fallback reason is given.
    if (!ready()) {
        if (why.empty()) why = "wineboot made no prefix in " + folder;
        return "";
    }
    return folder;
}

ProgramKind KindOfProgram(const std::string& path)
{
    ProgramKind kind;
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 64> dos{};
    // A file shorter than 64 bytes, or one not starting with "MZ", keeps the defaults: not
    // Windows, runnable.
    if (!file.read(reinterpret_cast<char*>(dos.data()), dos.size()) || dos[0] != 'M' || dos[1] != 'Z') return kind;
    kind.windows = true;
    std::array<unsigned char, 6> pe{};
    // The 32-bit value at 0x3c gives the offset of the PE header; its bytes 4 and 5 hold the
    // machine type, where 0x14c means i386.
    file.seekg(Little(&dos[0x3c], 4));
    const bool is_pe = file.read(reinterpret_cast<char*>(pe.data()), pe.size()) && pe[0] == 'P' && pe[1] == 'E';
    const bool i386 = is_pe && Little(&pe[4], 2) == 0x14c;
    // An MZ file without a PE header is still marked windows, and only the 64-bit loader is
    // checked for it.
    if (::access(kWine64, X_OK) != 0) {
        kind.runnable = false;
        kind.why_not_runnable = std::string("Wine is not installed (") + kWine64 + ")";
    } else if (i386 && ::access(kWine32Loader, X_OK) != 0) {
        kind.runnable = false;
        kind.why_not_runnable = std::string("32-bit Wine (wine32:i386) is not installed (") + kWine32Loader +
                                "); it needs a kernel that runs 32-bit programs";
    }
    return kind;
}

std::vector<std::string> WineEnvironment()
{
    static std::once_flag once;
    static std::vector<std::string> env;
    // Built once per process under call_once, including the locale build, so concurrent cases wait
    // for a single result.
    std::call_once(once, [] {
        std::string prefix = EnvText("WINEPREFIX");
        // With an emulator named and no WINEPREFIX, no WINEPREFIX line is added.
        if (prefix.empty() && EnvText("ORVANE_E2E_EMULATOR").empty()) prefix = EnvText("HOME") + "/.wine";
        env = {"WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
        if (!prefix.empty()) env.push_back("WINEPREFIX=" + prefix);
        const std::string locales = LocalesFolder();
        if (!locales.empty()) env.push_back("LOCPATH=" + locales);
    });
    return env;
}

bool WineHasLocales()
{
    for (const std::string& line : WineEnvironment()) {
        // rfind at position 0 tests only whether the line starts with LOCPATH=.
        if (line.rfind("LOCPATH=", 0) == 0) return true;
    }
    return false;
}

bool WineDidNotStart(const RunResult& result, const RunRequest& request)
{
    const auto empty = [](const std::string& path) {
        std::error_code error;
        // A missing or unreadable file sets `error` and does not count as empty.
        return fs::file_size(path, error) == 0 && !error;
    };
    return result.started && !result.timed_out && result.exit_status == 1 && empty(request.stdout_path) &&
           empty(request.stderr_path);
}

std::string WineProcessName(const std::string& program_path)
{
    // Only the last path part is kept; for example "/cases/app.exe" gives "app.exe".
    return fs::path(program_path).filename().string();
}

}  // namespace e2e
