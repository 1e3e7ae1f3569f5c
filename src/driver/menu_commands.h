#pragma once
// What the main menu starts outside the program: the text editor, the help
// file viewer, the folder listing and the deletion of the settings file. No
// command line is ever built from text: programs start from argument lists.

#include <string>
#include <vector>

// The editor the menu starts, as the head of an argument list: the default
// editor for index 0 (and for the "notepad.exe" of the settings), else the
// editor path of TBasicData's editor index as one program path.
std::vector<std::string> MenuEditorCommand();

// Opens the file in the menu's editor and waits for it; an empty name opens
// the editor alone. A one-line notice when the editor cannot be started.
void OpenInMenuEditor(const std::string& file_name);

// Opens the file in the default editor whatever the menu's editor is (the
// settings file is always edited there).
void OpenInDefaultEditor(const std::string& file_name);

// Lists the entries of a folder, one a line, folders marked; "" lists the
// working folder.
void ListFolderOnConsole(const std::string& folder);

// Opens the help file with the desktop's viewer, or names it in a notice.
void OpenHelpFile();
inline constexpr const char* kHelpFileName = "Orvane JPN Help.chm";

// Asks on the console whether to delete the settings file and deletes it on
// "y". End of input cancels.
void DeleteSettingsFileAsked(const std::string& file_name);
