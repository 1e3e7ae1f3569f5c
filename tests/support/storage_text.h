#pragma once
// Test texts are written in UTF-8; a storage keeps them in its own text type
// (CP932 in the narrow storages and the char table, UTF-16 in the wide ones).

#include <string>
#include <string_view>

#include "platform/codecs.h"

namespace test_support {

// A UTF-8 text in the text type of a storage's access A, and back.
template <class A>
typename A::Text SrcOf(std::string_view utf8)
{
    if constexpr (sizeof(typename A::Char) == 1) {
        return platform::Utf8ToCp932(utf8);
    } else {
        return platform::Utf8ToUtf16Lenient(utf8);
    }
}
template <class A>
std::string U8Of(typename A::View text)
{
    if constexpr (sizeof(typename A::Char) == 1) {
        return platform::Cp932ToUtf8(text);
    } else {
        return platform::Utf16ToUtf8(text);
    }
}

}  // namespace test_support
