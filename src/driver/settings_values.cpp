#include "driver/settings_values.h"

#include <sstream>
#include <string_view>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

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

// Every key of the settings file with its value, in the order the file
// holds them; reading and writing walk the same list.
template <class Settings, class Visit>
void ForEachKey(Settings& s, Visit visit)
{
    visit("Mode.LangStr", s.LangStr);
    visit("Mode.LangInt", s.LangInt);
    visit("Mode.FightFunc", s.FightFunc);
    visit("Mode.TimeFuncStr", s.TimeFuncStr);
    visit("Mode.TimeFuncInt", s.TimeFuncInt);
    visit("Mode.SimpleTitleIndex", s.SimpleTitleIndex);
    visit("Mode.BusyModeIndex", s.BusyModeIndex);
    visit("Mode.SilentModeIndex", s.SilentModeIndex);
    visit("Src.LastSrcFile", s.LastSrcFile);
    visit("Editor.TextEditorIndex", s.TextEditorIndex);
    visit("Editor.TextEditorPath1", s.TextEditorPath1);
    visit("Editor.TextEditorPath2", s.TextEditorPath2);
}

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
    };
    for (const Wording& w : kWordings) {
        if (what == w.parser) {
            return lang_index == 0 ? w.japanese : w.english;
        }
    }
    return what;
}

}  // namespace

std::optional<IniSettings> ParseIniText(const std::string& text, IniProblem& problem)
{
    // Editors on Windows start a UTF-8 file with a byte order mark; it is no
    // part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view body =
        std::string_view(text).starts_with(kByteOrderMark) ? std::string_view(text).substr(kByteOrderMark.size()) : text;
    pt::ptree tree;
    try {
        std::istringstream stream{std::string(body)};
        pt::read_ini(stream, tree);
    } catch (const pt::ini_parser_error& e) {
        problem.what = e.message();
        problem.line = e.line();
        return std::nullopt;
    }
    IniSettings s;
    ForEachKey(s, [&](const char* path, auto& value) { Get(tree, path, value); });
    return s;
}

std::string FormatIniText(const IniSettings& s)
{
    pt::ptree tree;
    ForEachKey(s, [&](const char* path, const auto& value) { Put(tree, path, value); });
    std::ostringstream stream;
    pt::write_ini(stream, tree);
    return stream.str();
}

std::string DescribeIniProblem(const std::string& file_name, const IniProblem& problem, int lang_index)
{
    std::string line;
    if (lang_index == 0) {
        line = "設定ファイル " + file_name;
        if (problem.line > 0) {
            line += " の " + std::to_string(problem.line) + " 行目";
        }
        line += "： " + ProblemText(problem.what, lang_index) + "。既定の設定で続けます。";
    } else {
        line = "Settings file " + file_name;
        if (problem.line > 0) {
            line += ", line " + std::to_string(problem.line);
        }
        line += ": " + ProblemText(problem.what, lang_index) + ". The default settings are used.";
    }
    return line;
}

std::string DescribeIniNotSaved(const std::string& file_name, const IniProblem& problem, int lang_index)
{
    const std::string why = ProblemText(problem.what, lang_index);
    if (lang_index == 0) {
        std::string line = "設定を保存しませんでした。設定ファイル " + file_name + " はそのままです。";
        if (problem.line > 0) {
            line += std::to_string(problem.line) + " 行目（" + why + "）を直してください。";
        } else {
            line += "直してください（" + why + "）。";
        }
        return line;
    }
    std::string line = "The settings were not saved; the settings file " + file_name + " is kept as it is. Mend ";
    line += problem.line > 0 ? "its line " + std::to_string(problem.line) : std::string("it");
    return line + " (" + why + ").";
}

std::string DescribeIniWriteFailure(const std::string& file_name, bool using_defaults, int lang_index)
{
    if (lang_index == 0) {
        std::string line = "設定ファイル " + file_name + " を書き込めません。";
        if (using_defaults) {
            line += "既定の設定で続けます。";
        }
        return line;
    }
    std::string line = "Cannot write the settings file " + file_name + ".";
    if (using_defaults) {
        line += " The default settings are used.";
    }
    return line;
}
