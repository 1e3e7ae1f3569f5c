/*
 * Starts what the main menu needs outside the console: an editor on a file, the desktop viewer on
 * the help file, a folder listing, and the deletion of the settings file after asking. Editors
 * start from argument lists, built either by MenuEditorCommand or by the platform default, and
 * StartEditor appends the file. Every failure ends in a one-line notice in the session language
 * instead of a returned error.
 */
#include "driver/menu_commands.h"

#include <cstdio>
#include <vector>

#include "driver/source_file_choice.h"
#include "model/basic_data.h"
#include "model/session_data.h"
#include "model/text_utils.h"
#include "model/unreadable_reason.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"
#include "platform/processes.h"

using platform::OutA;

namespace {

constexpr const char* kDefaultEditorName = "notepad.exe";

bool Japanese()
{
    return pSessionData->LangIndex == 0;
}

// argv is taken by value, so appending the file leaves the caller's list alone. Its first element
// names the program in the notice. An empty list or a negative RunAndWait result produces that
// notice.
void StartEditor(std::vector<std::string> argv, const std::string& file_name)
{
    const std::string program = argv.empty() ? std::string() : argv.front();
    const std::string file = platform::PathForProgram(OpenableFileName(file_name));
    // An empty file path appends nothing, so the editor opens alone.
    if (!file.empty()) {
        argv.push_back(file);
    }
    if (program.empty() || platform::RunAndWait(argv) < 0) {
        if (Japanese()) {
            OutA() << "エディタ \"" << program << "\" を起動できません。" << platform::endl;
        } else {
            OutA() << "Cannot start the editor \"" << program << "\"." << platform::endl;
        }
    }
}

// Right-aligned in 14 columns: 1234 gives ten blanks followed by 1234. The 32-byte buffer holds
// all 20 digits of the largest value.
std::string SizeColumn(unsigned long long size)
{
    char text[32];
    std::snprintf(text, sizeof text, "%14llu", size);
    return text;
}

// Why items 85 and 88 delete nothing: nothing is there, or what is there is
// no file.
std::string NotDeletedLine(const std::string& file_name, platform::NameHolds holds, const std::string& reason)
{
    using platform::NameHolds;
    struct What {
        NameHolds holds;
        const char* japanese;
        const char* english;
    };
    static const What kWhat[] = {
        {NameHolds::kFolder, "フォルダ", "a folder"},
        {NameHolds::kFifo, " FIFO ", "a FIFO"},
        {NameHolds::kDevice, "デバイス", "a device"},
    };
    for (const What& what : kWhat) {
        if (what.holds != holds) continue;
        if (Japanese()) return file_name + " は" + what.japanese + "なので削除しません。";
        return file_name + " is " + what.english + "; it is not deleted.";
    }
    // kOther carries the reason that WhatNameHolds filled in; any other remaining kind reaches the
    // not-found line.
    if (holds == NameHolds::kOther) {
        if (Japanese()) return file_name + " は削除しません（" + reason + "）。";
        return file_name + " is not deleted: " + reason + ".";
    }
    if (Japanese()) return file_name + " が見つかりません。";
    return "Could not find " + file_name;
}

}  // namespace

std::vector<std::string> MenuEditorCommand()
{
    // Only indexes 1 and 2 read TextEditorPath; index 0 and any out-of-range index fall back to
    // the default command. A trimmed path equal to notepad.exe also means the default.
    const int index = pBasicData->TextEditorIndex;
    if (index != 1 && index != 2) {
        return platform::DefaultEditorCommand();
    }
    const std::string path = TrimZenStrA(pBasicData->TextEditorPath[index]);
    if (path == kDefaultEditorName) {
        return platform::DefaultEditorCommand();
    }
    // One program path, never split: a path may hold blanks.
    return {platform::PathForProgram(path)};
}

void OpenInMenuEditor(const std::string& file_name)
{
    StartEditor(MenuEditorCommand(), file_name);
}

void OpenInDefaultEditor(const std::string& file_name)
{
    StartEditor(platform::DefaultEditorCommand(), file_name);
}

void ListFolderOnConsole(const std::string& folder)
{
    // An empty folder name lists the working folder.
    const std::string shown = folder.empty() ? std::string(".") : OpenableFileName(folder);
    platform::ReadProblem problem;
    const auto entries = platform::ListFolder(shown, problem);
    if (!entries) {
        // A folder that is there (a link that loops, a file) says why.
        const std::string reason = problem.missing ? std::string() : UnreadableReason(problem, Japanese());
        if (Japanese()) {
            OutA() << "フォルダ " << shown << " の中を表示できません"
                   << (reason.empty() ? std::string() : "（" + reason + "）") << "。" << platform::endl;
        } else {
            OutA() << "The folder " << shown << " cannot be listed" << (reason.empty() ? "" : ": ") << reason << "."
                   << platform::endl;
        }
        return;
    }
    OutA() << platform::endl << (Japanese() ? " フォルダ " : " Folder ") << shown << platform::endl << platform::endl;
    int files = 0;
    int folders = 0;
    // Entries print in the order ListFolder returns them. Folders get <DIR> in the size column and
    // a trailing slash; files get their size.
    for (const platform::FolderEntry& entry : *entries) {
        if (entry.is_folder) {
            OutA() << "  " << "<DIR>         " << "  " << entry.name << "/" << platform::endl;
            ++folders;
        } else {
            OutA() << "  " << SizeColumn(entry.size) << "  " << entry.name << platform::endl;
            ++files;
        }
    }
    if (Japanese()) {
        OutA() << "  " << files << " 個のファイル、" << folders << " 個のフォルダ" << platform::endl;
    } else {
        // English uses the singular only for a count of 1: "1 file, 0 folders".
        OutA() << "  " << files << (files == 1 ? " file, " : " files, ") << folders
               << (folders == 1 ? " folder" : " folders") << platform::endl;
    }
}

void OpenHelpFile()
{
    // A true result means the viewer took the file; only a false result prints the notice.
    if (platform::OpenWithDesktop(kHelpFileName)) {
        return;
    }
    if (Japanese()) {
        OutA() << "ヘルプファイル \"" << kHelpFileName << "\" を開くことができません。" << platform::endl;
    } else {
        OutA() << "The help file \"" << kHelpFileName << "\" cannot be opened." << platform::endl;
    }
}

void DeleteSettingsFileAsked(const std::string& file_name)
{
    // Only a file is deleted: one that cannot be read too (it is the user's
    // to delete), never what is no file. A link that leads nowhere is no
    // settings file (a start writes one through it).
    std::string reason;
    const platform::NameHolds holds = platform::WhatNameHolds(file_name, reason);
    if (holds != platform::NameHolds::kRegularFile) {
        OutA() << NotDeletedLine(file_name, holds, reason) << platform::endl;
        return;
    }
    if (Japanese()) {
        OutA() << file_name << " を削除しますか (y/N)? ";
    } else {
        OutA() << file_name << ", Delete (y/N)? ";
    }
    OutA().Flush();
    // The answer is read up to 40 characters. End of input cancels and finishes the prompt's line.
    std::optional<std::string> answer = platform::Input().ReadLine(40);
    if (!answer) {
        OutA() << platform::endl;
        return;
    }
    const std::string word = TrimStrA(*answer);
    // After trimming, only y, Y, yes, Yes and YES delete; an empty answer or anything else cancels
    // silently.
    if (word != "y" && word != "Y" && word != "yes" && word != "Yes" && word != "YES") {
        return;
    }
    // A failed removal is only reported, and the menu goes on.
    if (!platform::RemoveFile(file_name)) {
        if (Japanese()) {
            OutA() << file_name << " を削除できません。" << platform::endl;
        } else {
            OutA() << "Cannot delete " << file_name << "." << platform::endl;
        }
    }
}
