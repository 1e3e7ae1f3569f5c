/*
 * Turns a character constant's text into its memory words, one UTF-16 unit each.
 */
#include "constants/char_constant.h"

#include "platform/codecs.h"

namespace constants {

std::u16string CharConstUnits(std::u16string_view text)
{
    std::u16string units;
    if (text.size() < 2) return units;
    const std::u16string_view body = text.substr(1, text.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        units += body[i];
        // Example: the body IT''S gives IT'S, because the second apostrophe of a pair is skipped.
        if (body[i] == u'\'' && i + 1 < body.size() && body[i + 1] == u'\'') ++i;
    }
    return units;
}

std::u16string CharConstUnits(std::string_view cp932)
{
    return CharConstUnits(std::u16string_view(platform::Cp932ToUtf16(cp932)));
}

}  // namespace constants
