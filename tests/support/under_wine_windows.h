#pragma once
// Whether the test runs under Wine, which does some things its own way (it
// names every volume NTFS, whatever the Unix file system beneath it).

#include <windows.h>

namespace test_support {

inline bool UnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace test_support
