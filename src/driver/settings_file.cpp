#include "driver/settings_file.h"

#include "driver/dispatcher.h"
#include "driver/settings_lines.h"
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
// then leaves the old settings or the new ones, never an empty file. On a
// failure `failure` gets the writer's reason and what is left of the file.
// `old_text`: what the file holds now, where it was read: it goes back into
// a file that a failure left cut.
bool WriteSettingsFile(const std::string& name, const std::string& text, IniWriteFailure& failure,
                       const std::string* old_text = nullptr)
{
    return platform::WriteWholeFile(OpenableFileName(name), text, platform::Durability::kDisk, &failure.reason,
                                    &failure.left, old_text);
}

// The settings file as it stands: its text, or why there is none. Only a
// name with nothing there is free for a new file; a link that leads nowhere
// counts as such, a plain write making the file it leads to. A file that is
// there and cannot be read (no right to read it, an I/O error, another
// program holding it past the retries, a folder or a device at the name)
// is the user's still, and is never written over.
struct SettingsOnDisk {
    std::optional<std::string> text;
    bool nothing_there = false;
    std::string reason;  // why it cannot be read, when it is there
};

SettingsOnDisk ReadSettingsFile(const std::string& name)
{
    platform::ReadProblem problem;
    SettingsOnDisk found;
    found.text = platform::ReadWholeFile(OpenableFileName(name), problem);
    found.nothing_there = !found.text && (problem.missing || problem.dangling_link);
    found.reason = problem.reason;
    return found;
}

// Why the last read of the settings file (at the start, or after the user
// edited it) used the default settings although a file was there: it could
// not be read (`reason`, the system's) or not be parsed (`problem`). Exit
// then writes nothing into the file, since the session's settings were not
// read from it: written, they would put the defaults over the user's values
// once the file has been mended or let go. nullopt where that read parsed
// the file or found nothing there, and before the first read.
struct FileNotRead {
    std::string reason;
    std::optional<IniProblem> problem;
};
std::optional<FileNotRead> file_not_read;

// "JPN" exactly is Japanese; anything else, a missing key too, English.
int LangIndexOf(const IniSettings& s)
{
    return s.LangStr && *s.LangStr == "JPN" ? 0 : 1;
}

// The mode the settings name; none, or an empty name, is "WP".
std::string ModeOf(const IniSettings& s)
{
    const std::string mode = s.FightFunc.value_or("");
    return mode.empty() ? std::string(kDefaultMode) : mode;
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
    SetLangAll(LangIndexOf(s));

    pSessionData->SetFightFuncStr(ModeOf(s));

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

int ReadIni(const std::string& name, SettingsRead when)
{
    const SettingsOnDisk found = ReadSettingsFile(name);
    std::optional<IniSettings> settings;
    IniProblem problem;
    file_not_read.reset();
    if (found.text) {
        settings = ParseIniText(*found.text, problem, DefaultIniSettings());
        if (!settings) {
            file_not_read = FileNotRead{{}, problem};
        } else if (KindOfNulBytes(*found.text) == IniNulBytes::kCutShortSave) {
            // Said in the language the session goes on in. Item 8 belongs to
            // menus whose Exit saves; at the start the mode read decides.
            const std::string mode = ModeOf(*settings);
            const bool exit_saves = when == SettingsRead::kAfterEdit || ModeSavesSettings(mode);
            OutA() << DescribeIniLinesCut(name, LangIndexOf(*settings), exit_saves ? std::string() : mode)
                   << platform::endl;
        }
    } else if (found.nothing_there) {
        settings = DefaultIniSettings();
        IniWriteFailure failure;
        if (!WriteSettingsFile(name, FormatIniText(*settings), failure)) {
            OutA() << DescribeIniWriteFailure(name, failure, true, ReportLanguage()) << platform::endl;
        }
    } else {
        problem.what = CannotBeRead(found.reason, ReportLanguage());
        file_not_read = FileNotRead{found.reason, std::nullopt};
    }
    if (!settings) {
        OutA() << DescribeIniProblem(name, problem, ReportLanguage()) << platform::endl;
        settings = DefaultIniSettings();
    }
    ApplyIniSettings(*settings);
    return 0;
}

int WriteIni(const std::string& name)
{
    // The file is the user's as much as ours: a file that does not parse
    // waits to be mended and one that cannot be read waits to be readable,
    // both left alone, and so is one that the last read of the settings
    // could not read or parse, whatever it holds by now; in one that parses
    // only the values the program owns change, so comments and keys of the
    // user's own stay where they are. Where nothing is there (deleted
    // meanwhile), no file of the user's is lost by writing the settings.
    const int lang = pSessionData->LangIndex;
    const SettingsOnDisk found = ReadSettingsFile(name);
    std::string text;
    if (found.text) {
        IniProblem problem;
        if (!ParseIniText(*found.text, problem)) {
            OutA() << DescribeIniNotSaved(name, problem, lang) << platform::endl;
            return 0;
        }
        if (file_not_read) {
            const FileNotRead& then = *file_not_read;
            OutA() << (then.problem ? DescribeIniNotSaved(name, *then.problem, lang, IniFoundAt::kLastRead)
                                    : DescribeIniUnreadableNotSaved(name, then.reason, lang, IniFoundAt::kLastRead))
                   << platform::endl;
            return 0;
        }
        text = MergeIniText(*found.text, CurrentIniSettings());
        // Nothing to save: the file is not touched (on a full volume even
        // the same bytes might not find room again).
        if (text == *found.text) return 0;
    } else if (found.nothing_there) {
        text = FormatIniText(CurrentIniSettings());
    } else {
        OutA() << DescribeIniUnreadableNotSaved(name, found.reason, lang) << platform::endl;
        return 0;
    }
    IniWriteFailure failure;
    if (!WriteSettingsFile(name, text, failure, found.text ? &*found.text : nullptr)) {
        OutA() << DescribeIniWriteFailure(name, failure, false, pSessionData->LangIndex) << platform::endl;
    }
    return 0;
}

int WriteDefaultIni(const std::string& name)
{
    IniWriteFailure failure;
    if (!WriteSettingsFile(name, FormatIniText(DefaultIniSettings()), failure)) {
        OutA() << DescribeIniWriteFailure(name, failure, false, ReportLanguage()) << platform::endl;
    }
    return 0;
}

void ResetSettingsReadForTests()
{
    file_not_read.reset();
}
