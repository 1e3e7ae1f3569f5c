#pragma once
// What another program holds for a moment (a virus scanner, the indexer, an
// editor or a backup tool that has just opened the file sharing nothing) is
// asked for again for about a second: by a save, and by a read whose file a
// save may follow, so that the two give up alike.

namespace platform::held_for_a_moment {

constexpr int kPause = 50;  // milliseconds between two tries
constexpr int kMostRetries = 20;

}  // namespace platform::held_for_a_moment
