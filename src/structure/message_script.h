#pragma once
// Message texts as data. A structure message is a list of pieces per
// language, printed in order through a findings::Finding; a few pieces are
// marks instead of text:
//
//   kBr       a line end (it also closes the record line)
//   kRecBr    a record-only line break: the record keeps the texts apart
//             that the console prints on one line
//   kRecOff / kRecOn   print without recording (a quoted subject that the
//             record keeps in MsgSubject instead), and back
//   kArg1..kArg5       the n-th argument given to Say: a number, a wide text
//             or a CP932 text, printed as source text
//
// The head of a finding (prefix and line number) is printed by the check
// before the script, because where it stands differs between findings.
// Each check family keeps its scripts in one table per pipeline, next to the
// description of its members.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/finding.h"

namespace structure {

inline constexpr std::string_view kBr = "\n";
inline constexpr std::string_view kRecBr = "\v";
inline constexpr std::string_view kRecOff = "\x0e";
inline constexpr std::string_view kRecOn = "\x0f";
inline constexpr std::string_view kArg1 = "\x01";
inline constexpr std::string_view kArg2 = "\x02";
inline constexpr std::string_view kArg3 = "\x03";
inline constexpr std::string_view kArg4 = "\x04";
inline constexpr std::string_view kArg5 = "\x05";

struct Script {
    std::vector<std::string_view> ja;
    std::vector<std::string_view> en;
};

using ScriptArg = std::variant<std::int64_t, std::u16string, std::string>;

// Where the head of a finding about a line stands.
enum class HeadStyle {
    kStandard,        // "エラー： n 行目： " / "Error : line n: "
    kNoEnglishColon,  // English "Error : line n" (the script goes on)
    kNoEnglishHead,   // Japanese head only; the English text stands alone
};

// Prints the head of a finding about line `line` (0-based) in that style.
void PutHead(findings::Finding& f, HeadStyle style, std::int32_t line);

// Prints the script of the finding's language. An argument mark without an
// argument prints nothing.
void Say(findings::Finding& f, const Script& script, std::initializer_list<ScriptArg> args = {});

// A number argument (keeps call sites free of casts).
inline ScriptArg Num(std::int64_t n) { return ScriptArg(n); }

}  // namespace structure
