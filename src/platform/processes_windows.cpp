// Starting programs on Windows: CreateProcessW with a command line built
// from the argument list (no cmd.exe in between), and documents handed to
// the program their file type is associated with (ShellExecuteW).
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "platform/console_sink.h"
#include "platform/file_system.h"
#include "platform/processes.h"
#include "platform/processes_system.h"
#include "platform/wide_text.h"
#include "platform/windows_command_line.h"

namespace platform {
namespace {

// While another program runs in the console, Ctrl+C is its own: this handler
// keeps it from ending us too (the program does not inherit it).
BOOL WINAPI LeaveCtrlCToTheProgram(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

bool Start(const std::vector<std::string>& argv, bool detached, PROCESS_INFORMATION& started)
{
    if (argv.empty() || argv.front().empty()) return false;
    std::wstring line = ToWide(WindowsCommandLine(argv));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE null_in = INVALID_HANDLE_VALUE;
    HANDLE null_out = INVALID_HANDLE_VALUE;
    DWORD flags = CREATE_UNICODE_ENVIRONMENT;
    if (detached) {
        // Neither the console nor its Ctrl+C: input and output are NUL.
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        null_in = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                nullptr);
        null_out = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = null_in;
        startup.hStdOutput = null_out;
        startup.hStdError = null_out;
        flags |= DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    }
    const BOOL ok = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, detached ? TRUE : FALSE, flags,
                                     nullptr, nullptr, &startup, &started);
    if (null_in != INVALID_HANDLE_VALUE) ::CloseHandle(null_in);
    if (null_out != INVALID_HANDLE_VALUE) ::CloseHandle(null_out);
    return ok != 0;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv)
{
    Console().Flush();
    PROCESS_INFORMATION started{};
    ::SetConsoleCtrlHandler(LeaveCtrlCToTheProgram, TRUE);
    int status = -1;
    if (Start(argv, false, started)) {
        ::WaitForSingleObject(started.hProcess, INFINITE);
        DWORD code = 0;
        if (::GetExitCodeProcess(started.hProcess, &code)) status = static_cast<int>(code);
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
    ::SetConsoleCtrlHandler(LeaveCtrlCToTheProgram, FALSE);
    return status;
}

bool StartDetached(const std::vector<std::string>& argv)
{
    Console().Flush();
    PROCESS_INFORMATION started{};
    if (!Start(argv, true, started)) return false;
    // Nothing waits for it: Windows keeps no zombie once the handles are gone.
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return true;
}

const char* FallbackEditor() { return "notepad.exe"; }

std::string PathForProgram(const std::string& name) { return WindowsPath(name); }

bool OpenWithDesktop(const std::string& path)
{
    if (!IsReadableRegularFile(path)) return false;
    Console().Flush();
    // The full name with backslashes: some handlers take '/' for an option.
    const std::wstring wide = ToWide(ToNativePath(path));
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return false;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return false;
    full.resize(length);
    // The handler may be a shell extension, which needs COM on this thread.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE result = ::ShellExecuteW(nullptr, L"open", full.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com)) ::CoUninitialize();
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
