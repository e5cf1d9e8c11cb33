#pragma once
// The program's string table, compiled in from resources/strings.txt: texts by number.

#include <string>

namespace platform {

// The text of that number; empty when the table has none.
std::string loadString(int id);

} // namespace platform
