#include "model/file_name_input.h"

#include <optional>

#include "model/text_utils_trim.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

namespace {

constexpr std::size_t kFileNameLineChars = 989;

}  // namespace

int NormFilePathA(std::string& out, const std::string& in)
{
    if (in.empty()) {
        out.clear();
        return -1;
    }
    out = TrimZenFileNameA(in);
    return 0;
}

std::string GetFilenameStrA_TPO()
{
    platform::Input().DiscardPending();
    const std::optional<std::string> line = platform::Input().ReadLine(kFileNameLineChars);
    std::string name;
    if (line) NormFilePathA(name, platform::TypedFileName(*line));
    if (!name.empty()) return name;
    platform::OutA() << "No Input Error!" << platform::endl;
    return std::string();
}
