#pragma once
// Ending the program from deep inside it (a fatal missing file), with a seam for tests.

#include <functional>

namespace platform {

// Ends the program at once with the exit code. A test handler may throw instead.
[[noreturn]] void exitProgram(int code);
void setExitHandler(std::function<void(int)> handler);

} // namespace platform
