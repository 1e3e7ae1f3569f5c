#include "driver/settings_values.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "driver/settings_lines.h"

namespace {

namespace pt = boost::property_tree;

// nullopt for a missing key, and for an integer key whose text is no integer.
template <class T>
void Get(const pt::ptree& tree, const char* path, std::optional<T>& value)
{
    const boost::optional<T> found = tree.get_optional<T>(path);
    value = found ? std::optional<T>(*found) : std::nullopt;
}

template <class T>
void Put(pt::ptree& tree, const char* path, const std::optional<T>& value)
{
    if (value) {
        tree.put(path, *value);
    }
}

// Every key of the settings file with its value in each of `s`, in the
// order the file holds them; reading and writing walk the same list.
template <class Visit, class... Settings>
void ForEachKey(Visit visit, Settings&... s)
{
    visit("Mode.LangStr", s.LangStr...);
    visit("Mode.LangInt", s.LangInt...);
    visit("Mode.FightFunc", s.FightFunc...);
    visit("Mode.TimeFuncStr", s.TimeFuncStr...);
    visit("Mode.TimeFuncInt", s.TimeFuncInt...);
    visit("Mode.SimpleTitleIndex", s.SimpleTitleIndex...);
    visit("Mode.BusyModeIndex", s.BusyModeIndex...);
    visit("Mode.SilentModeIndex", s.SilentModeIndex...);
    visit("Src.LastSrcFile", s.LastSrcFile...);
    visit("Editor.TextEditorIndex", s.TextEditorIndex...);
    visit("Editor.TextEditorPath1", s.TextEditorPath1...);
    visit("Editor.TextEditorPath2", s.TextEditorPath2...);
}

// A value as the file holds it.
std::string ValueText(const std::optional<std::string>& value) { return *value; }
std::string ValueText(const std::optional<int>& value) { return std::to_string(*value); }

// One owned key and the text its value gets.
struct OwnedKey {
    std::string section;
    std::string key;
    std::string value;
    bool written = false;
};

// The reader's own problems, beside the parser's.
constexpr const char* kNulByteInLine = "NUL byte in line";
constexpr const char* kUtf16Text = "UTF-16 text";

// The parser's own wording, told in the user's terms.
std::string ProblemText(const std::string& what, int lang_index)
{
    struct Wording {
        const char* parser;
        const char* japanese;
        const char* english;
    };
    static const Wording kWordings[] = {
        {"'=' character not found in line", "\"=\" のない行があります", "a line has no \"=\""},
        {"key expected", "\"=\" の前にキーがありません", "a line has no key before \"=\""},
        {"duplicate key name", "同じキーが二度あります", "a key appears twice"},
        {"duplicate section name", "同じセクションが二度あります", "a section appears twice"},
        {"unmatched '['", "セクション名が \"]\" で閉じていません", "a section name is not closed by \"]\""},
        {kNulByteInLine, "NUL バイトがあります", "the line holds a NUL byte"},
        {kUtf16Text, "UTF-16 のテキストなので読めません。UTF-8 で保存してください",
         "it is UTF-16 text, which Orvane does not read; save it as UTF-8"},
    };
    for (const Wording& w : kWordings) {
        if (what == w.parser) {
            return lang_index == 0 ? w.japanese : w.english;
        }
    }
    return what;
}

// The start of a line saying that Exit left the settings file alone.
std::string NotSavedKeptAsItIs(const std::string& file_name, int lang_index)
{
    if (lang_index == 0) {
        return "設定を保存しませんでした。設定ファイル " + file_name + " はそのままです。";
    }
    return "The settings were not saved; the settings file " + file_name + " is kept as it is.";
}

// What a line of Exit adds where the last read of the settings, not the
// file as it is at Exit, found the problem.
constexpr const char* kAtTheLastReadJapanese = "最後に設定を読み込んだとき、";
constexpr const char* kAtTheLastReadEnglish = "when the settings were last read";

// A text followed by the system's reason in brackets, where there is one.
std::string WithReason(const std::string& text, const std::string& reason, int lang_index)
{
    if (reason.empty()) {
        return text;
    }
    return lang_index == 0 ? text + "（" + reason + "）" : text + " (" + reason + ")";
}

}  // namespace

std::optional<IniSettings> ParseIniText(const std::string& text, IniProblem& problem,
                                        const IniSettings& defaults_where_cut)
{
    const IniLines read = ReadIniLines(text);
    // NUL bytes that no save of ours left make a text the reader does not
    // read: the file is kept as it is, as any that does not parse.
    if (read.nul_bytes == IniNulBytes::kUtf16) {
        problem = {kUtf16Text, 0};
        return std::nullopt;
    }
    if (read.nul_bytes == IniNulBytes::kNotOurs) {
        problem = {kNulByteInLine, read.first_nul_line};
        return std::nullopt;
    }
    pt::ptree tree;
    try {
        std::istringstream stream{IniTextToParse(read)};
        pt::read_ini(stream, tree);
    } catch (const pt::ini_parser_error& e) {
        problem.what = e.message();
        problem.line = e.line();
        return std::nullopt;
    }
    IniSettings s;
    ForEachKey([&](const char* path, auto& value) { Get(tree, path, value); }, s);
    if (read.nul_bytes == IniNulBytes::kCutShortSave) {
        // A key no line holds any more was most likely on a line the NUL
        // bytes cut: it takes the value a first start would give it.
        ForEachKey(
            [&](const char* path, auto& value, const auto& default_value) {
                if (!tree.get_child_optional(path)) value = default_value;
            },
            s, defaults_where_cut);
    }
    return s;
}

std::string FormatIniText(const IniSettings& s)
{
    pt::ptree tree;
    ForEachKey([&](const char* path, const auto& value) { Put(tree, path, value); }, s);
    std::ostringstream stream;
    pt::write_ini(stream, tree);
    return stream.str();
}

std::string MergeIniText(const std::string& existing, const IniSettings& settings)
{
    std::vector<OwnedKey> owned;
    ForEachKey(
        [&](const char* path, const auto& value) {
            if (!value) return;
            const std::string_view whole(path);
            const std::size_t dot = whole.find('.');
            owned.push_back(
                {std::string(whole.substr(0, dot)), std::string(whole.substr(dot + 1)), ValueText(value)});
        },
        settings);

    // The lines that are read are the lines written back: those the NUL bytes
    // of a cut-short save cut are left out.
    const IniLines read = ReadIniLines(existing);
    std::string_view new_line_end = "\n";
    for (const IniLine& line : read.lines) {
        if (line.dropped || line.end.empty()) continue;
        new_line_end = line.end;  // as the file's first line kept ends (zeros may stand over a CR)
        break;
    }
    struct OutLine {
        std::string text;
        std::string_view end;
    };
    std::vector<OutLine> lines;
    for (const IniLine& line : read.lines) {
        if (!line.dropped) lines.push_back({std::string(line.text), line.end});
    }

    // Walks the lines as the ini reader does, and notes after which line
    // each section's last key stands.
    std::string section;
    bool in_section = false;  // keys before the first section belong to none
    std::vector<std::pair<std::string, std::size_t>> section_ends;  // section, index of its last key line or header
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        const IniLineKind kind = KindOfIniLine(text);
        if (kind == IniLineKind::kNothing) continue;
        if (kind == IniLineKind::kSection) {
            section = std::string(IniSectionName(text));
            in_section = true;
            section_ends.emplace_back(section, i);
            continue;
        }
        if (!in_section) continue;
        section_ends.back().second = i;
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key(TrimIni(text.substr(0, eq)));
        for (OwnedKey& k : owned) {
            if (k.written || k.section != section || k.key != key) continue;
            // The key and the spacing before the value stay as the user wrote them.
            std::size_t value_start = eq + 1;
            while (value_start < text.size() && (text[value_start] == ' ' || text[value_start] == '\t')) ++value_start;
            lines[i].text = std::string(text.substr(0, value_start)) + k.value;  // `text` is stale from here
            k.written = true;
            break;
        }
    }

    // Owned keys the file lacks: after the last key of their section, in the
    // order of the file's sections; missing sections at the end.
    std::vector<std::vector<OutLine>> added(lines.size());
    std::vector<OutLine> tail;
    std::vector<std::string> new_sections;
    for (const OwnedKey& k : owned) {
        if (k.written) continue;
        OutLine line{k.key + "=" + k.value, new_line_end};
        const auto found = std::find_if(section_ends.begin(), section_ends.end(),
                                        [&](const auto& end) { return end.first == k.section; });
        if (found != section_ends.end()) {
            added[found->second].push_back(std::move(line));
            continue;
        }
        if (std::find(new_sections.begin(), new_sections.end(), k.section) == new_sections.end()) {
            new_sections.push_back(k.section);
            tail.push_back({"[" + k.section + "]", new_line_end});
        }
        tail.push_back(std::move(line));
    }

    std::string text;
    text.reserve(existing.size() + 256);
    if (read.byte_order_mark) text += "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i].text;
        // A last line without a line end gets one when lines follow it.
        const bool more = !added[i].empty() || i + 1 < lines.size() || !tail.empty();
        text += lines[i].end.empty() && more ? new_line_end : lines[i].end;
        for (const OutLine& line : added[i]) (text += line.text) += line.end;
    }
    for (const OutLine& line : tail) (text += line.text) += line.end;
    return text;
}

std::string DescribeIniProblem(const std::string& file_name, const IniProblem& problem, int lang_index)
{
    const std::string what = ProblemText(problem.what, lang_index);
    std::string line;
    if (lang_index == 0) {
        line = "設定ファイル " + file_name;
        if (problem.line > 0) {
            line += " の " + std::to_string(problem.line) + " 行目";
        }
        line += "： " + what + "。既定の設定で続けます。";
    } else {
        line = "Settings file " + file_name;
        if (problem.line > 0) {
            line += ", line " + std::to_string(problem.line);
        }
        line += ": " + what + ". The default settings are used.";
    }
    return line;
}

std::string DescribeIniLinesCut(const std::string& file_name, int lang_index, const std::string& mode_saving_nothing)
{
    if (lang_index == 0) {
        const std::string then = mode_saving_nothing.empty()
                                     ? "終了（123）のときにファイル全体を書き直します。"
                                     : "モード \"" + mode_saving_nothing + "\" は設定を保存しないので、ファイルはこのままです。";
        return "設定ファイル " + file_name +
               "： 途中で中断された保存が残す NUL バイトがあります。NUL バイトで途切れた行は読まず、"
               "その行の設定には既定値を使います。" +
               then;
    }
    const std::string then = mode_saving_nothing.empty()
                                 ? "Exit (123) will write the file whole."
                                 : "mode \"" + mode_saving_nothing + "\" saves no settings, so the file stays as it is.";
    return "Settings file " + file_name +
           ": it holds NUL bytes, which a save cut short leaves behind. The lines they cut were dropped, and their "
           "settings are the defaults; " +
           then;
}

std::string DescribeIniNotSaved(const std::string& file_name, const IniProblem& problem, int lang_index,
                                IniFoundAt found_at)
{
    std::string line = NotSavedKeptAsItIs(file_name, lang_index);
    const std::string why = ProblemText(problem.what, lang_index);
    if (found_at == IniFoundAt::kLastRead) {
        const std::string number = std::to_string(problem.line);
        if (lang_index == 0) {
            return line + kAtTheLastReadJapanese + (problem.line > 0 ? number + " 行目が" : "ファイルが") +
                   "正しくありませんでした（" + why + "）。";
        }
        return line + (problem.line > 0 ? " Its line " + number : std::string(" It")) + " could not be parsed " +
               kAtTheLastReadEnglish + " (" + why + ").";
    }
    if (lang_index == 0) {
        if (problem.line > 0) {
            line += std::to_string(problem.line) + " 行目（" + why + "）を直してください。";
        } else {
            line += "直してください（" + why + "）。";
        }
        return line;
    }
    line += " Mend ";
    line += problem.line > 0 ? "its line " + std::to_string(problem.line) : std::string("it");
    return line + " (" + why + ").";
}

std::string DescribeIniUnreadableNotSaved(const std::string& file_name, const std::string& reason, int lang_index,
                                          IniFoundAt found_at)
{
    std::string why;
    if (found_at == IniFoundAt::kLastRead) {
        why = WithReason(lang_index == 0 ? std::string(kAtTheLastReadJapanese) + "読み込めませんでした"
                                         : std::string("could not be read ") + kAtTheLastReadEnglish,
                         reason, lang_index);
    } else {
        why = CannotBeRead(reason, lang_index);
    }
    return NotSavedKeptAsItIs(file_name, lang_index) + (lang_index == 0 ? why + "。" : " It " + why + ".");
}

std::string CannotBeRead(const std::string& reason, int lang_index)
{
    return WithReason(lang_index == 0 ? "読み込めません" : "cannot be read", reason, lang_index);
}

namespace {

// What a failed save left in the settings file, in a sentence; empty where
// the file is as it was or nothing is known of it.
std::string WhatTheFileHolds(const platform::Left& left, int lang_index)
{
    using Kind = platform::Left::Kind;
    const bool japanese = lang_index == 0;
    const std::string bytes = std::to_string(left.bytes);
    const bool empty = left.kind == Kind::kEmptied ||
                       ((left.kind == Kind::kNewBytes || left.kind == Kind::kOldBytes) && left.bytes == 0);
    if (empty) return japanese ? "ファイルは空になりました。" : " The file is now empty.";
    switch (left.kind) {
    case Kind::kNewBytes:
        if (left.every_byte) {
            return japanese ? "ファイルには新しい設定が入っていますが、書き込みを終えられませんでした。"
                            : " The file holds the new settings, but their writing could not be finished.";
        }
        return japanese ? "ファイルには新しい設定の先頭 " + bytes + " バイトだけが入っています。"
                        : " The file now holds only the first " + bytes + " bytes of the new settings.";
    case Kind::kOldBytes:
        if (left.every_byte) {
            return japanese ? "ファイルには元の設定が戻っていますが、書き込みを終えられませんでした。"
                            : " The file holds the old settings again, but their writing could not be finished.";
        }
        return japanese ? "ファイルには元の設定の先頭 " + bytes + " バイトだけが入っています。"
                        : " The file now holds only the first " + bytes + " bytes of the old settings.";
    case Kind::kOldTextAgain:
        return japanese ? "ファイルには元の設定が戻っています。" : " The file holds the old settings again.";
    case Kind::kEmptied:
    case Kind::kAsItWas:
    case Kind::kRemoved:
    case Kind::kNotThere:
        break;
    }
    return {};
}

}  // namespace

std::string DescribeIniWriteFailure(const std::string& file_name, const IniWriteFailure& failure, bool using_defaults,
                                    int lang_index)
{
    const std::string& reason = failure.reason;
    if (lang_index == 0) {
        std::string line = "設定ファイル " + file_name + " を書き込めません";
        line += reason.empty() ? "。" : "（" + reason + "）。";
        line += WhatTheFileHolds(failure.left, lang_index);
        if (using_defaults) {
            line += "既定の設定で続けます。";
        }
        return line;
    }
    std::string line = "Cannot write the settings file " + file_name;
    line += reason.empty() ? "." : ": " + reason + ".";
    line += WhatTheFileHolds(failure.left, lang_index);
    if (using_defaults) {
        line += " The default settings are used.";
    }
    return line;
}
