#pragma once
// Setting and removing environment variables on every system (Windows has
// no setenv; there an empty value removes a variable).

#include <cstdlib>

namespace test_support {

inline void SetEnv(const char* name, const char* value)
{
#ifdef _WIN32
    ::_putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

inline void UnsetEnv(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

}  // namespace test_support
