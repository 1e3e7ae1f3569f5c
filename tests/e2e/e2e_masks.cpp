/*
 * Loads mask files into Mask records and applies them to one output's text. LoadMasks appends
 * masks in file order. ApplyMasks first runs the whole-text masks over the full text, then splits
 * the result at line feeds and runs the other masks on each line.
 */
#include "e2e_masks.h"

#include <fstream>
#include <sstream>

namespace e2e {

bool LoadMasks(const std::string& path, std::vector<Mask>& masks, std::string& error)
{
    std::ifstream file(path);
    // A file that cannot be opened adds no masks and is not an error.
    if (!file) return true;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        // Dropping a trailing CR lets files with CRLF line ends load the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab1 = line.find('\t');
        // With no first TAB, tab2 stays npos. Any TAB after the second one stays part of the
        // replacement.
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        const std::string origin = path + ":" + std::to_string(number);
        if (tab2 == std::string::npos) {
            error = origin + ": expected target<TAB>regex<TAB>replacement";
            return false;
        }
        try {
            const std::string pattern = line.substr(tab1 + 1, tab2 - tab1 - 1);
            // A mask is whole-text when its pattern holds a backslash followed by n.
            masks.push_back(Mask{line.substr(0, tab1), std::regex(pattern), line.substr(tab2 + 1), origin,
                                 pattern.find("\\n") != std::string::npos});
        } catch (const std::regex_error& e) {
            error = origin + ": " + e.what();
            return false;
        }
    }
    return true;
}

std::string ApplyMasks(const std::vector<Mask>& masks, const std::string& target, const std::string& whole)
{
    auto applies = [&target](const Mask& mask) { return mask.target == "*" || mask.target == target; };
    std::string text = whole;
    for (const Mask& mask : masks) {
        // A per-line mask sees the text that the whole-text masks have already replaced.
        if (mask.whole_text && applies(mask)) text = std::regex_replace(text, mask.pattern, mask.replacement);
    }
    std::string out;
    std::size_t start = 0;
    // For example, "a\nb" gives "a", then "\n", then "b". A final line feed adds no empty line,
    // and empty text gives "".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool has_end = end != std::string::npos;
        if (!has_end) end = text.size();
        std::string line = text.substr(start, end - start);
        for (const Mask& mask : masks) {
            if (!mask.whole_text && applies(mask)) {
                line = std::regex_replace(line, mask.pattern, mask.replacement);
            }
        }
        out += line;
        if (has_end) out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace e2e
