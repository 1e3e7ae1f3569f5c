#pragma once
// Masks: regular-expression substitutions that hide what varies by nature
// (elapsed times, the date, the random tip of a dump) before comparing.
//
// A mask file holds one mask per line, three fields separated by TABs:
//     target <TAB> ECMAScript regex <TAB> replacement ($1 ... allowed)
// The target is "*" (every output), "stdout", "stderr" or a file name.
// Empty lines and lines starting with '#' are ignored. A mask applies to
// each line of the text on its own (the line end is not part of it), unless
// its pattern names a line end (\n): such a mask applies to the whole text,
// before the others, for a block of lines that is there or not by nature
// (the reading tip at the head of a dump).

#include <regex>
#include <string>
#include <vector>

namespace e2e {

struct Mask {
    std::string target;
    std::regex pattern;
    std::string replacement;
    std::string origin;  // file:line, for messages
    bool whole_text = false;
};

// Adds the masks of a file (a missing file adds none). False with a message
// when a line is malformed.
bool LoadMasks(const std::string& path, std::vector<Mask>& masks, std::string& error);

std::string ApplyMasks(const std::vector<Mask>& masks, const std::string& target, const std::string& text);

}  // namespace e2e
