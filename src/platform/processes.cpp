/*
 * Picks the editor from VISUAL, then EDITOR, then the system's fallback, and splits it at blanks
 * and tabs into an argument list; quotes are not interpreted.
 */
#include "platform/processes.h"

#include <cstdlib>

#include "platform/processes_system.h"

namespace platform {

std::string DefaultEditor()
{
    for (const char* name : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return FallbackEditor();
}

std::vector<std::string> DefaultEditorCommand()
{
    std::vector<std::string> words;
    std::string word;
    // The appended space ends the last word inside the loop, so "emacs -nw" gives {"emacs",
    // "-nw"}.
    for (char c : DefaultEditor() + ' ') {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // A variable holding only blanks yields no words, so the fallback editor is used.
    if (words.empty()) words.push_back(FallbackEditor());
    return words;
}

}  // namespace platform
