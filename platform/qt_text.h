#pragma once
// Turning the program's byte texts into Qt strings and back.

#include <QString>

#include <string>

namespace platform {

// Bytes that form valid UTF-8 are read as UTF-8, anything else as Latin-1, so no byte text
// shows replacement marks.
QString toQString(const std::string& text);
std::string fromQString(const QString& text);

} // namespace platform
