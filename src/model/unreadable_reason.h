#pragma once
// Why a file or folder that is there cannot be read, as the user reads it.

#include <string>

#include "platform/file_system.h"

// The system's reason, except for a link that leads nowhere: the system's
// words for that ("No such file or directory") would read as "not found",
// so it gets words of its own in the user's language.
std::string UnreadableReason(const platform::ReadProblem& problem, bool japanese);
