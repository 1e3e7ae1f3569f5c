#pragma once
// What the shared part of processes.cpp takes from each system.

namespace platform {

// The editor when the environment names none.
const char* FallbackEditor();

}  // namespace platform
