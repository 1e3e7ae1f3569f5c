/*
 * Decimal text of 32-bit integers, narrow and wide, and English ordinals whose suffix is chosen
 * only for 1, 2 and 3.
 */
#include "model/text_utils_numbers.h"

#include "model/text_utils_convert.h"

std::string IntToStrA(std::int32_t n) { return std::to_string(n); }

std::u16string IntToStrW(std::int32_t n) { return AsciiToStrW(IntToStrA(n)); }

std::u16string IntToStrAW(std::int32_t n) { return StrAToStrW(IntToStrA(n)); }

std::string OrdinalStrA(std::int32_t n) {
    switch (n) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        // Every other value takes "th", so 12 gives 12th and -1 gives -1th.
        default: return IntToStrA(n) + "th";
    }
}

std::u16string OrdinalStrW(std::int32_t n) { return AsciiToStrW(OrdinalStrA(n)); }
