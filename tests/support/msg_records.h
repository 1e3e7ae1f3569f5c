#pragma once
// The text lines of a filed message record, up to the first empty one, in
// UTF-8: what the error summary prints of it.

#include <cstddef>
#include <string>
#include <vector>

#include "model/msg_list.h"
#include "platform/codecs.h"

namespace test_support {

inline std::vector<std::string> RecordLines(const TMsgList& list, std::size_t k)
{
    std::vector<std::string> out;
    for (const auto& l : list.MsgListW.at(k).MsgLines) {
        if (l.empty()) break;
        out.push_back(platform::Utf16ToUtf8(l));
    }
    return out;
}

}  // namespace test_support
