/*
 * Runs one assembly the way a mode loop does and returns whether the mode was known, whether it
 * assembled and everything the console showed. AssembleOnlyFile works on an existing file;
 * AssembleOnly first writes the source bytes into a temporary folder, calls it, then removes the
 * folder and strips the folder's path from the captured text.
 */
#include "driver/assemble_only.h"

#include "driver/TimeVcl/time_vcl.h"
#include "driver/dispatcher.h"
#include "driver/game.h"
#include "driver/loop_state.h"
#include "driver/mode_cycle.h"
#include "driver/mode_tables.h"
#include "model/mode_index.h"
#include "model/session_data.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

AssemblyOutcome AssembleOnlyFile(std::string_view mode_name, int language, const std::string& file_name)
{
    AssemblyOutcome outcome;
    const ModeLoop* mode = FindModeLoopDescription(mode_name);
    // An unknown name, or a mode without a reader, returns both flags false and an empty console
    // text.
    if (mode == nullptr || !mode->read) {
        return outcome;
    }
    outcome.known_mode = true;

    // The capture begins before the mode's enter step, so the returned text holds every line the
    // assembly printed.
    platform::ScopedConsoleCapture capture;
    TGame game;
    // The language as the settings would hand it to every object.
    pSessionData->LangIndex = language;
    pModeIndex->LangIndex = language;
    if (mode->enter) {
        mode->enter(game);
    }
    TakeSessionLanguage(game);
    PrepareAssembly(game, *mode);

    // The loop's order from here: read, assemble, link, then the report at
    // the top of the next cycle.
    const int read = mode->read(file_name);
    // The assemble stamp is taken even when reading failed, and before the chain runs.
    pTimeVcl->AssembleStart();
    // The chain runs only when the reader returned 0, and the link only when the chain succeeded;
    // only kAssembled counts as assembled.
    if (read == 0 && RunChain(game, *mode)) {
        outcome.assembled = LinkAssembly(game, *mode) == Linked::kAssembled;
    }
    // The report is printed whether or not the assembly succeeded.
    ReportLastAssembly(game, *mode);
    outcome.console = capture.Text();
    return outcome;
}

AssemblyOutcome AssembleOnly(std::string_view mode, int language, std::string_view source,
                             std::string_view shown_name)
{
    const std::optional<std::string> folder = platform::MakeTemporaryFolder();
    if (!folder) {
        return AssemblyOutcome{};
    }
    // The prefix ends in "/" so that stripping it leaves exactly shown_name.
    const std::string prefix = *folder + "/";
    const std::string file_name = prefix + std::string(shown_name);
    AssemblyOutcome outcome;
    if (platform::WriteWholeFile(file_name, std::string(source))) {
        outcome = AssembleOnlyFile(mode, language, file_name);
    }
    // The folder is removed whether or not the write succeeded.
    platform::RemoveFolderTree(*folder);

    std::string& text = outcome.console;
    // The search resumes at the same position because the erase shifted the text left;
    // "<folder>/source.txt" becomes "source.txt".
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        text.erase(at, prefix.size());
    }
    return outcome;
}
