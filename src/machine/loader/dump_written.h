#pragma once
// What a dump writer calls once its file is whole, apart from the writer so
// that the notices around a dump can name it without the machine.

#include <functional>

namespace loader {

// Called once a dump file has been written whole: the caller's notice that
// it was saved goes there.
using DumpWritten = std::function<void()>;

}  // namespace loader
