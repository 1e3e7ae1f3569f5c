/*
 * Converts code-page text to UTF-16 and finds how much of a cut text ends on whole characters.
 * Code page 932 goes through the program's own CP932 routines; any other goes to the system.
 */
#include "platform/code_pages.h"

#include "platform/codecs.h"
#include "platform/codecs_system.h"

namespace platform {

std::optional<std::u16string> CodePageToUtf16(std::string_view bytes, unsigned code_page, bool lenient)
{
    if (code_page == 932) {
        if (lenient) return Cp932ToUtf16(bytes);
        return Cp932ToUtf16Strict(bytes);
    }
    return SystemCodePageToUtf16(bytes, code_page, lenient);
}

std::size_t CompleteCodePageLength(std::string_view bytes, unsigned code_page)
{
    // From the start, since a trail byte may look like a lead byte.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[pos]);
        const bool lead = code_page == 932 ? IsCp932LeadByte(byte) : SystemIsLeadByte(code_page, byte);
        if (!lead) {
            ++pos;
        } else if (pos + 1 == bytes.size()) {
            return pos;
        } else {
            // The byte after a lead is taken as its trail without checking it.
            pos += 2;
        }
    }
    return bytes.size();
}

}  // namespace platform
