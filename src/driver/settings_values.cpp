#include "driver/settings_values.h"

#include <sstream>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

namespace {

namespace pt = boost::property_tree;

template <class T>
std::optional<T> Get(const pt::ptree& tree, const char* path)
{
    boost::optional<T> value = tree.get_optional<T>(path);
    if (!value) {
        return std::nullopt;
    }
    return *value;
}

template <class T>
void Put(pt::ptree& tree, const char* path, const std::optional<T>& value)
{
    if (value) {
        tree.put(path, *value);
    }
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
    pt::ptree tree;
    try {
        std::istringstream stream(text);
        pt::read_ini(stream, tree);
    } catch (const pt::ini_parser_error& e) {
        problem.what = e.message();
        problem.line = e.line();
        return std::nullopt;
    }
    IniSettings s;
    s.LangStr = Get<std::string>(tree, "Mode.LangStr");
    s.LangInt = Get<int>(tree, "Mode.LangInt");
    s.FightFunc = Get<std::string>(tree, "Mode.FightFunc");
    s.TimeFuncStr = Get<std::string>(tree, "Mode.TimeFuncStr");
    s.TimeFuncInt = Get<int>(tree, "Mode.TimeFuncInt");
    s.SimpleTitleIndex = Get<int>(tree, "Mode.SimpleTitleIndex");
    s.BusyModeIndex = Get<int>(tree, "Mode.BusyModeIndex");
    s.SilentModeIndex = Get<int>(tree, "Mode.SilentModeIndex");
    s.LastSrcFile = Get<std::string>(tree, "Src.LastSrcFile");
    s.TextEditorIndex = Get<int>(tree, "Editor.TextEditorIndex");
    s.TextEditorPath1 = Get<std::string>(tree, "Editor.TextEditorPath1");
    s.TextEditorPath2 = Get<std::string>(tree, "Editor.TextEditorPath2");
    return s;
}

std::string FormatIniText(const IniSettings& s)
{
    pt::ptree tree;
    Put(tree, "Mode.LangStr", s.LangStr);
    Put(tree, "Mode.LangInt", s.LangInt);
    Put(tree, "Mode.FightFunc", s.FightFunc);
    Put(tree, "Mode.TimeFuncStr", s.TimeFuncStr);
    Put(tree, "Mode.TimeFuncInt", s.TimeFuncInt);
    Put(tree, "Mode.SimpleTitleIndex", s.SimpleTitleIndex);
    Put(tree, "Mode.BusyModeIndex", s.BusyModeIndex);
    Put(tree, "Mode.SilentModeIndex", s.SilentModeIndex);
    Put(tree, "Src.LastSrcFile", s.LastSrcFile);
    Put(tree, "Editor.TextEditorIndex", s.TextEditorIndex);
    Put(tree, "Editor.TextEditorPath1", s.TextEditorPath1);
    Put(tree, "Editor.TextEditorPath2", s.TextEditorPath2);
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
