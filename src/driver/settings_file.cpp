#include "driver/settings_file.h"

#include "driver/source_file_choice.h"
#include "driver/TimeVcl/time_vcl.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/mode_index.h"
#include "model/session_data.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"
#include "platform/user_language.h"

using platform::OutA;

namespace {

constexpr int kJapaneseUiLanguage = 1041;
constexpr const char* kDefaultMode = "WP";
constexpr const char* kDefaultTimeFunc = "QPC";
constexpr const char* kDefaultFileLastSrc = "src\\pn1000.txt";  // what the default file holds
constexpr const char* kMissingLastSrc = "src\\pn1000";          // a missing key
constexpr const char* kEmptyLastSrc = "src\\list792j.txt";      // what Exit writes for an empty name

// Before the settings are known the user's interface language decides the
// language of a problem report.
int ReportLanguage()
{
    return platform::UserDefaultUILanguage() == kJapaneseUiLanguage ? 0 : 1;
}

// The settings reach the disk before they replace the file: a power cut
// then leaves the old settings or the new ones, never an empty file.
bool WriteSettingsFile(const std::string& name, const std::string& text)
{
    return platform::WriteWholeFile(OpenableFileName(name), text, platform::Durability::kDisk);
}

bool WriteSettingsText(const std::string& name, const IniSettings& settings)
{
    return WriteSettingsFile(name, FormatIniText(settings));
}

int ZeroOrOne(std::int32_t& value)
{
    if (value != 0 && value != 1) {
        value = 0;
    }
    return value;
}

}  // namespace

IniSettings DefaultIniSettings()
{
    const bool japanese = platform::UserDefaultUILanguage() == kJapaneseUiLanguage;
    IniSettings s;
    s.LangStr = japanese ? "JPN" : "ENU";
    s.LangInt = japanese ? 0 : 1;
    s.FightFunc = kDefaultMode;
    s.TimeFuncStr = kDefaultTimeFunc;
    s.TimeFuncInt = 0;
    s.SimpleTitleIndex = 0;
    s.BusyModeIndex = 1;
    s.SilentModeIndex = 0;
    s.LastSrcFile = kDefaultFileLastSrc;
    s.TextEditorIndex = 0;
    s.TextEditorPath1 = "";
    s.TextEditorPath2 = "";
    return s;
}

IniSettings CurrentIniSettings()
{
    IniSettings s;
    s.LangStr = pSessionData->LangIndex == 0 ? "JPN" : "ENU";
    s.LangInt = pSessionData->LangIndex;
    s.FightFunc = pSessionData->ModeStr;
    s.TimeFuncStr = pTimeVcl->GetTimeFuncStr();
    s.TimeFuncInt = pTimeVcl->GetTimeFuncInt();
    s.SimpleTitleIndex = ZeroOrOne(pBasicData->SimpleTitleIndex);
    s.BusyModeIndex = ZeroOrOne(pBasicData->BusyModeIndex);
    s.SilentModeIndex = pSessionData->SilentFlag ? 1 : 0;
    const std::string last = pSessionData->GetLastSrcFile();
    s.LastSrcFile = last.empty() ? std::string(kEmptyLastSrc) : last;
    s.TextEditorIndex = pSessionData->TextEditorIndex;
    s.TextEditorPath1 = pSessionData->TextEditorPathStr[1];
    s.TextEditorPath2 = pSessionData->TextEditorPathStr[2];
    return s;
}

void SetLangAll(int n)
{
    pModeIndex->LangIndex = n;
    pSessionData->LangIndex = n;
    pBasicData->LangIndex = n;
    pCorrectScode->LangIndex = n;
}

void SetSimpleTitleIndex(int n)
{
    pModeIndex->SimpleTitleIndex = n;
    pBasicData->SimpleTitleIndex = (n == 0 || n == 1) ? n : 0;
}

void ApplyIniSettings(const IniSettings& s)
{
    SetLangAll(s.LangStr && *s.LangStr == "JPN" ? 0 : 1);

    const std::string mode = s.FightFunc.value_or("");
    pSessionData->SetFightFuncStr(mode.empty() ? std::string(kDefaultMode) : mode);

    // The number decides the method and its name, whatever TimeFuncStr says;
    // Exit writes back the name of the method in use.
    pTimeVcl->SetTimeFuncInt(s.TimeFuncInt.value_or(0));

    const int editor_index = s.TextEditorIndex.value_or(0);
    pBasicData->SetTextEdIndex(editor_index);
    pSessionData->TextEditorIndex = editor_index;
    if (s.TextEditorPath1) {
        pSessionData->TextEditorPathStr[1] = *s.TextEditorPath1;
        pBasicData->TextEditorPath[1] = *s.TextEditorPath1;
    }
    if (s.TextEditorPath2) {
        pSessionData->TextEditorPathStr[2] = *s.TextEditorPath2;
        pBasicData->TextEditorPath[2] = *s.TextEditorPath2;
    }

    if (s.SilentModeIndex) {
        pModeIndex->SilentModeIndex = *s.SilentModeIndex;
        pSessionData->SilentFlag = *s.SilentModeIndex != 0;
    }
    if (s.BusyModeIndex) {
        pBasicData->SetBusyModeIndex(*s.BusyModeIndex);
    }
    if (s.SimpleTitleIndex) {
        SetSimpleTitleIndex(*s.SimpleTitleIndex);
    }

    const std::string last = s.LastSrcFile.value_or(kMissingLastSrc);
    pBasicData->SetSrcFileName(last);
    pSessionData->SetLastSrcFile(last);
}

int ReadIni(const std::string& name)
{
    std::optional<IniSettings> settings;
    if (!CanOpenFile(name)) {
        const IniSettings defaults = DefaultIniSettings();
        if (!WriteSettingsText(name, defaults)) {
            OutA() << DescribeIniWriteFailure(name, true, ReportLanguage()) << platform::endl;
            settings = defaults;
        }
    }
    if (!settings) {
        const std::optional<std::string> text = platform::ReadWholeFile(OpenableFileName(name));
        IniProblem problem;
        if (text) {
            settings = ParseIniText(*text, problem);
        } else {
            problem.what = ReportLanguage() == 0 ? "読み込めません" : "cannot be read";
        }
        if (!settings) {
            OutA() << DescribeIniProblem(name, problem, ReportLanguage()) << platform::endl;
            settings = DefaultIniSettings();
        }
    }
    ApplyIniSettings(*settings);
    return 0;
}

int WriteIni(const std::string& name)
{
    // The file is the user's as much as ours: a file that does not parse
    // waits to be mended and is left alone, and in one that parses only the
    // values the program owns change, so comments and keys of the user's
    // own stay where they are.
    std::string text;
    if (const std::optional<std::string> existing = platform::ReadWholeFile(OpenableFileName(name))) {
        IniProblem problem;
        if (!ParseIniText(*existing, problem)) {
            OutA() << DescribeIniNotSaved(name, problem, pSessionData->LangIndex) << platform::endl;
            return 0;
        }
        text = MergeIniText(*existing, CurrentIniSettings());
    } else {
        text = FormatIniText(CurrentIniSettings());
    }
    if (!WriteSettingsFile(name, text)) {
        OutA() << DescribeIniWriteFailure(name, false, pSessionData->LangIndex) << platform::endl;
    }
    return 0;
}

int WriteDefaultIni(const std::string& name)
{
    if (!WriteSettingsText(name, DefaultIniSettings())) {
        OutA() << DescribeIniWriteFailure(name, false, ReportLanguage()) << platform::endl;
    }
    return 0;
}
