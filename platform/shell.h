#pragma once
// Opening web pages and mail addresses with the desktop's default program.

#include <functional>
#include <string>

namespace platform {

// Opens an http, https or mailto address; anything else is refused. Returns a result code
// above 32 on success and 2 (not found) on refusal or failure, as the old shell call did.
int shellOpen(const std::string& address);

// Test seam: record or answer the opens that pass the address check instead of starting a
// program.
void setShellOpenHandler(std::function<int(const std::string&)> handler);

} // namespace platform
