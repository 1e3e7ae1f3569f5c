/*
 * Renders a Script through a findings::Finding. Say walks the piece list of the finding's language
 * and turns each mark into a line, record or argument call, and every other piece into text.
 * PutHead prints the head that a check places before the script.
 */
#include "structure/message_script.h"

#include <cstddef>
#include <type_traits>

namespace structure {

namespace {

void PutArg(findings::Finding& f, const ScriptArg& arg)
{
    std::visit(
        [&f](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Numbers go to Value, and both text alternatives, wide and CP932, go to Src, so they
            // print as source text.
            if constexpr (std::is_same_v<T, std::int64_t>) {
                f.Value(value);
            } else {
                f.Src(value);
            }
        },
        arg);
}

}  // namespace

void PutHead(findings::Finding& f, HeadStyle style, std::int32_t line)
{
    switch (style) {
        case HeadStyle::kStandard: f.Head(line); break;
        case HeadStyle::kNoEnglishColon: f.Head(line, findings::Finding::kNoColon); break;
        case HeadStyle::kNoEnglishHead:
            if (f.Japanese()) {
                f.Head(line);
            } else {
                // The record still gets the line, though the English text is printed with no head.
                f.RecordLine(line);
            }
            break;
    }
}

void Say(findings::Finding& f, const Script& script, std::initializer_list<ScriptArg> args)
{
    const std::vector<std::string_view>& pieces = f.Japanese() ? script.ja : script.en;
    for (const std::string_view piece : pieces) {
        if (piece == kBr) {
            f.Endl();
        } else if (piece == kRecBr) {
            f.RecordBreak();
        } else if (piece == kRecOff) {
            f.RecordOff();
        } else if (piece == kRecOn) {
            f.RecordOn();
        } else if (piece.size() == 1 && piece[0] >= kArg1[0] && piece[0] <= kArg5[0]) {
            // Example: the kArg3 mark gives n = 2, so the third argument of the list is printed.
            const auto n = static_cast<std::size_t>(piece[0] - kArg1[0]);
            if (n < args.size()) PutArg(f, *(args.begin() + n));
        } else {
            f.Text(piece);
        }
    }
}

}  // namespace structure
